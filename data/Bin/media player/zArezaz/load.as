// zArezaz: a flat skin. The images of the skin are exported as prefix + image name.
skinImages = ["bar", "play", "pause", "back", "next", "volume"];
skinBarHeight = 24;
skinButtonSize = 18;
