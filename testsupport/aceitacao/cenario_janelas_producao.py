"""Every window of the main menu's "Produção" once (janelas.py), and the production registers of
"Cadastros > Produção": the menus show with the production module, which the installer switches on in
the installation's section of config.ini."""
import janelas

janelas.percorrer_menu("Produção", instalar=lambda s: s.ligar_modulos("Producao"),
                       tambem=[("Cadastros", "Produção")])
