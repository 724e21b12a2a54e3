# Where the game finds its data at run time: share/lumora beside bin/, in the build tree as in an
# installed one.
set(LUMORA_FONT_DIR /usr/share/fonts/truetype/quicksand CACHE PATH "Where the lettering's font files are")
