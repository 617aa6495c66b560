// Host of a precompiled-header set: nothing to compile of its own.
