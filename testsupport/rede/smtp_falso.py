#!/usr/bin/python3
# An SMTP server of a test, on 127.0.0.1 and a free port (printed on the first
# line of stdout).  AUTH LOGIN/PLAIN against one account; STARTTLS with the
# given certificate when asked (--starttls), demanded with --exigir-tls; a
# recipient containing the --recusar text is refused with 550.  Each message
# is saved in the folder as <n>.eml, with <n>.json holding the envelope, the
# login used, whether TLS was on, and what Python's own parser reads in it
# (subject, sender name and address, reply-to, attachment names); the
# attachments' bytes go to <n>-anexo-<i>.
import argparse
import asyncio
import email
import email.policy
import json
import os
import ssl

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def argumentos():
    p = argparse.ArgumentParser()
    p.add_argument('--pasta', required=True)
    p.add_argument('--usuario', required=True)
    p.add_argument('--senha', required=True)
    p.add_argument('--cert')
    p.add_argument('--chave')
    p.add_argument('--starttls', action='store_true')
    p.add_argument('--exigir-tls', action='store_true')
    p.add_argument('--recusar', default='')
    return p.parse_args()


class Caixa:
    def __init__(self, a):
        self.a = a
        self.n = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.a.recusar and self.a.recusar in address:
            return '550 5.1.1 Destinatario desconhecido'
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        self.n += 1
        base = os.path.join(self.a.pasta, str(self.n))
        with open(base + '.eml', 'wb') as f:
            f.write(envelope.original_content or envelope.content)
        login = ''
        if isinstance(session.auth_data, LoginPassword):
            login = session.auth_data.login.decode()
        lida = email.message_from_bytes(envelope.original_content or envelope.content,
                                        policy=email.policy.default)
        anexos = []
        for i, parte in enumerate(lida.iter_attachments(), 1):
            anexos.append(parte.get_filename())
            with open('%s-anexo-%d' % (base, i), 'wb') as f:
                f.write(parte.get_content() if isinstance(parte.get_content(), bytes)
                        else parte.get_payload(decode=True))
        remetente = lida['from'].addresses[0]
        with open(base + '.json', 'w') as f:
            json.dump({'de': envelope.mail_from, 'para': envelope.rcpt_tos, 'login': login,
                       'tls': session.ssl is not None, 'assunto': str(lida['subject']),
                       'nome': remetente.display_name, 'remetente': remetente.addr_spec,
                       'responder': str(lida['reply-to']), 'anexos': anexos,
                       'corpo': lida.get_body(('plain',)).get_content()}, f)
        return '250 Mensagem aceita'


def autenticador(a):
    def autenticar(server, session, envelope, mecanismo, dados):
        ok = (isinstance(dados, LoginPassword) and dados.login.decode() == a.usuario
              and dados.password.decode() == a.senha)
        return AuthResult(success=ok, handled=False, auth_data=dados if ok else None)
    return autenticar


async def principal():
    a = argumentos()
    contexto = None
    if a.starttls:
        contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexto.load_cert_chain(a.cert, a.chave)
    caixa = Caixa(a)

    def fabrica():
        return SMTP(caixa, hostname='localhost', tls_context=contexto, require_starttls=a.exigir_tls,
                    authenticator=autenticador(a), auth_require_tls=a.exigir_tls)

    servidor = await asyncio.get_running_loop().create_server(fabrica, '127.0.0.1', 0)
    print(servidor.sockets[0].getsockname()[1], flush=True)
    await servidor.serve_forever()


asyncio.run(principal())
