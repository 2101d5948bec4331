"""The stand-in content generator; build.py is the entry point."""
