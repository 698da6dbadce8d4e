// A page with nothing of its own: its form resource is all it has.
