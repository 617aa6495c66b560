"""The laid installation the scenarios start from (aceitacao.MODELO): a fresh installation's first start,
the supervisor registered at the first-start message through the windows, the program and its cluster
stopped and the folder kept.  Laid again only when older than the program or the files it is laid from;
the session then starts from its copy, and the supervisor is the one registered."""
import aceitacao as a


def cenario(s):
    with s.passo("o supervisor do modelo"):
        a.exigir(s, "select cod, trim(usu), trim(log) from usuario order by cod",
                 [["1", a.SUPERVISOR["usuario"], a.SUPERVISOR["login"]]], "usuários do modelo")
        s.janela("Senha")


a.executar(cenario, modelo=True)
