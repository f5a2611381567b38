"""Picture generators of the courseware's screens (SVG under assets/)."""
