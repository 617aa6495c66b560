#!/usr/bin/python3
# An FTP server of a test, on 127.0.0.1 and a free port (printed on the first
# line of stdout): one account whose home is the given folder.
import argparse

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

p = argparse.ArgumentParser()
p.add_argument('--pasta', required=True)
p.add_argument('--usuario', required=True)
p.add_argument('--senha', required=True)
a = p.parse_args()

autorizador = DummyAuthorizer()
autorizador.add_user(a.usuario, a.senha, a.pasta, perm='elradfmwMT')
FTPHandler.authorizer = autorizador
servidor = FTPServer(('127.0.0.1', 0), FTPHandler)
print(servidor.socket.getsockname()[1], flush=True)
servidor.serve_forever()
