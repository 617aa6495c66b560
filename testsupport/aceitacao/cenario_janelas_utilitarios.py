"""Every window of the main menu's "Utilitários" once (janelas.py)."""
import janelas

janelas.percorrer_menu("Utilitários")
