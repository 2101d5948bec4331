"""One module per area of the game's scripts; each has content() returning a kit.Area."""
