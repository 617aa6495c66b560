#!/usr/bin/python3
"""A tax-authority web service for the tests, on 127.0.0.1 over TLS with a
client certificate required (standard library only).

    sefaz_falsa.py CERT KEY CA RESPOSTAS REGISTRO

Prints its port first.  Each POST is answered from
RESPOSTAS/<root element of the request's message>/001.xml, 002.xml, ... in
order, the last one repeating.  A first line "#status 500" or "#atraso 2.5"
(both may be on the line) sets the HTTP status or a delay in seconds before
answering; that line is not sent.  In an answer, {{chNFe}} and {{digVal}}
stand for the key and digest of the last document received in an enviNFe
batch ({{chMDFe}} and {{digValMDFe}} for an enviMDFe batch), so that a peer
run as its own process can authorise what it was sent.
Every request is appended to REGISTRO as one JSON line: path, content type,
body.
"""
import http.server
import json
import os
import ssl
import sys
import threading
import time
import xml.etree.ElementTree as ET

cert, chave, ca, respostas, registro = sys.argv[1:6]
trava = threading.Lock()
contagem = {}
ultimo_documento = {b'chNFe': b'', b'digVal': b'', b'chMDFe': b'', b'digValMDFe': b''}


def nome_local(tag):
    return tag.rsplit('}', 1)[-1]


def raiz_da_mensagem(corpo):
    """The first element inside nfeDadosMsg (mdfeDadosMsg...), else the first
    inside Body."""
    try:
        envelope = ET.fromstring(corpo)
    except ET.ParseError:
        return 'invalido'
    for elemento in envelope.iter():
        if nome_local(elemento.tag).endswith('DadosMsg') and len(elemento):
            return nome_local(elemento[0].tag)
    for elemento in envelope.iter():
        if nome_local(elemento.tag) == 'Body' and len(elemento):
            return nome_local(elemento[0].tag)
    return nome_local(envelope.tag)


def proxima_resposta(raiz):
    pasta = os.path.join(respostas, raiz)
    arquivos = sorted(f for f in os.listdir(pasta) if f.endswith('.xml')) if os.path.isdir(pasta) else []
    if not arquivos:
        return 404, 0.0, b''
    with trava:
        n = contagem.get(raiz, 0)
        contagem[raiz] = n + 1
    with open(os.path.join(pasta, arquivos[min(n, len(arquivos) - 1)]), 'rb') as f:
        dados = f.read()
    status, atraso = 200, 0.0
    if dados.startswith(b'#'):
        linha, _, dados = dados.partition(b'\n')
        partes = linha[1:].decode().split()
        for nome, valor in zip(partes[::2], partes[1::2]):
            if nome == 'status':
                status = int(valor)
            elif nome == 'atraso':
                atraso = float(valor)
    return status, atraso, preencher(dados)


def guardar_documento(corpo):
    """Keeps the key and digest of the document of an enviNFe or enviMDFe
    batch."""
    texto = corpo.decode('utf-8', 'replace')
    for lote, marca, nomes in (('enviNFe', 'Id="NFe', (b'chNFe', b'digVal')),
                               ('enviMDFe', 'Id="MDFe', (b'chMDFe', b'digValMDFe'))):
        if lote not in texto or marca not in texto:
            continue
        chave = texto.split(marca, 1)[1][:44]
        digest = texto.split('<DigestValue>', 1)[1].split('<', 1)[0] if '<DigestValue>' in texto else ''
        with trava:
            ultimo_documento[nomes[0]] = chave.encode()
            ultimo_documento[nomes[1]] = digest.encode()


def preencher(dados):
    with trava:
        for nome, valor in ultimo_documento.items():
            dados = dados.replace(b'{{' + nome + b'}}', valor)
    return dados


class Atendente(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def do_POST(self):
        corpo = self.rfile.read(int(self.headers.get('Content-Length', '0')))
        with trava:
            with open(registro, 'a', encoding='utf-8') as f:
                f.write(json.dumps({'caminho': self.path,
                                    'tipo': self.headers.get('Content-Type', ''),
                                    'corpo': corpo.decode('utf-8', 'replace')}) + '\n')
        guardar_documento(corpo)
        status, atraso, dados = proxima_resposta(raiz_da_mensagem(corpo))
        if atraso:
            time.sleep(atraso)
        try:
            self.send_response(status)
            self.send_header('Content-Type', 'application/soap+xml; charset=utf-8')
            self.send_header('Content-Length', str(len(dados)))
            self.end_headers()
            self.wfile.write(dados)
        except OSError:
            pass  # the client gave up waiting

    def log_message(self, *args):
        pass


class Servidor(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a refused handshake is part of the tests


contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
contexto.minimum_version = ssl.TLSVersion.TLSv1_2
contexto.load_cert_chain(cert, chave)
contexto.load_verify_locations(ca)
contexto.verify_mode = ssl.CERT_REQUIRED
servidor = Servidor(('127.0.0.1', 0), Atendente)
servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
print(servidor.server_address[1], flush=True)
servidor.serve_forever()
