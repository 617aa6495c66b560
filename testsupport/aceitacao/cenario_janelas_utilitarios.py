"""Every window of the main menu's "Utilitários" once, but those of "Outros Utilitários" (janelas.py)."""
import janelas

janelas.percorrer_menu("Utilitários", exceto=("Outros Utilitários",))
