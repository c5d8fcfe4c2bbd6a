y = 2;
function twice(v) { return v * 2; }
