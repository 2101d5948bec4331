"""The stand-in art's drawing: pixels and PNG, the pixel face, figures, panels, pictures, the
table of looks, tiles and backdrops. tools/make_art.py and tools/make_fonts.py write with it."""
