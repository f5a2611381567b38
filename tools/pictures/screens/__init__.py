"""One module per screen written as data: draw(data) writes the screen's pictures."""
