$v$
2
$mw$
550
$mh$
400
$fr$
12
$bgc$
0
$dt$
6
$fva$
Café €
$end$
