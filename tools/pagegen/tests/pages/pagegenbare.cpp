// The page TPagegenBare is its form resource alone.
