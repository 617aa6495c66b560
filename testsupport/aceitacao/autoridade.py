"""The local tax authority of the scenarios and the workstation installed for the NF-e.

The authority is testsupport/sefaz_falsa/sefaz_falsa.py on 127.0.0.1 (TLS, client certificate required),
run as its own process inside the scenario's session: it receives the batch and authorises the document it
received.  The certificates are throwaway ones, made with openssl in the scenario's temporary folder.

What an installation does before the program starts, with no window of its own (the program stopped):
the issuer's certificate imported into the user's certificate store, the test authority added to the
authorities the program folder trusts, the endpoint table pointing at the local authority.  The schema
package is already in the program folder (scripts/pasta.sh lays it).

    autoridade = Autoridade(s)          # certificates made, authority started
    s.encerrar_programa(); autoridade.instalar_estacao(); s.iniciar_programa()
"""
import os
import shutil
import subprocess

import aceitacao as a

SENHA_CERTIFICADO = "senha-teste"
SERIE_CERTIFICADO = "1A2B3C4D5E"  # of the issuer's certificate, as the store names it
CNPJ_EMITENTE = "11222333000181"

_SOAP = ('<soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body>'
         '<nfeResultMsg xmlns="http://www.portalfiscal.inf.br/nfe/wsdl/servico">%s</nfeResultMsg>'
         '</soap:Body></soap:Envelope>')
LOTE_RECEBIDO = _SOAP % (
    '<retEnviNFe versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe"><tpAmb>2</tpAmb><verAplic>PR-v4'
    '</verAplic><cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>41</cUF><dhRecbto>'
    '2026-06-15T10:00:30-03:00</dhRecbto><infRec><nRec>411000123456789</nRec><tMed>1</tMed></infRec></retEnviNFe>')
# The protocol of the document of the last batch: the authority fills in its key and digest.
PROTOCOLO = "141260000000001"
LOTE_AUTORIZADO = _SOAP % (
    '<retConsReciNFe versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe"><tpAmb>2</tpAmb>'
    '<verAplic>PR-v4</verAplic><nRec>411000123456789</nRec><cStat>104</cStat><xMotivo>Lote processado</xMotivo>'
    '<cUF>41</cUF><dhRecbto>2026-06-15T10:00:35-03:00</dhRecbto><protNFe versao="4.00"><infProt><tpAmb>2</tpAmb>'
    '<verAplic>PR-v4</verAplic><chNFe>{{chNFe}}</chNFe><dhRecbto>2026-06-15T10:00:31-03:00</dhRecbto>'
    '<nProt>' + PROTOCOLO + '</nProt><digVal>{{digVal}}</digVal><cStat>100</cStat>'
    '<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></retConsReciNFe>')

_SERVICOS = ("NfeAutorizacao_4.00", "NfeRetAutorizacao_4.00", "NfeConsultaProtocolo_4.00", "RecepcaoEvento_4.00",
             "NfeInutilizacao_4.00", "NfeStatusServico_4.00")
_CAMINHOS = ("NFeAutorizacao4", "NFeRetAutorizacao4", "NFeConsultaProtocolo4", "NFeRecepcaoEvento4",
             "NFeInutilizacao4", "NFeStatusServico4")


def _openssl(pasta, *argumentos):
    saida = subprocess.run(["openssl"] + list(argumentos), cwd=pasta, capture_output=True, text=True)
    if saida.returncode != 0:
        raise a.Falha("openssl %s: %s" % (" ".join(argumentos), saida.stderr))


def fazer_certificados(pasta):
    """An authority, the issuer's certificate (its CNPJ in the alternative name) exported with its password,
    and a server certificate for 127.0.0.1."""
    os.makedirs(pasta, exist_ok=True)
    with open(os.path.join(pasta, "ext.cnf"), "w") as f:
        f.write("[cliente]\nsubjectAltName=otherName:2.16.76.1.3.3;OCTETSTRING:%s\n"
                "[servidor]\nsubjectAltName=DNS:localhost,IP:127.0.0.1\n" % CNPJ_EMITENTE)
    _openssl(pasta, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
             "-days", "30", "-subj", "/CN=AC TESTE NORVEL")
    for nome, sujeito, serie in (("cliente", "/CN=EMPRESA TESTE LTDA:%s" % CNPJ_EMITENTE, "0x" + SERIE_CERTIFICADO),
                                 ("servidor", "/CN=localhost", "0x0F03")):
        _openssl(pasta, "req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", nome + ".key", "-out",
                 nome + ".csr", "-subj", sujeito)
        _openssl(pasta, "x509", "-req", "-in", nome + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-set_serial",
                 serie, "-days", "30", "-out", nome + ".pem", "-extfile", "ext.cnf", "-extensions", nome)
    _openssl(pasta, "pkcs12", "-export", "-in", "cliente.pem", "-inkey", "cliente.key", "-certfile", "ca.pem",
             "-passout", "pass:" + SENHA_CERTIFICADO, "-out", "cliente.pfx")


class Autoridade:
    """The local authority, started for the session and stopped with it."""

    def __init__(self, s):
        self.s = s
        self.pasta = os.path.join(s.tmp, "autoridade")
        fazer_certificados(self.pasta)
        respostas = os.path.join(self.pasta, "respostas")
        for raiz, texto in (("enviNFe", LOTE_RECEBIDO), ("consReciNFe", LOTE_AUTORIZADO)):
            os.makedirs(os.path.join(respostas, raiz))
            with open(os.path.join(respostas, raiz, "001.xml"), "w") as f:
                f.write(texto)
        self.registro = os.path.join(self.pasta, "registro.jsonl")
        arquivo = lambda nome: os.path.join(self.pasta, nome)
        processo = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(a.RAIZ, "testsupport", "sefaz_falsa", "sefaz_falsa.py"),
             arquivo("servidor.pem"), arquivo("servidor.key"), arquivo("ca.pem"), respostas, self.registro],
            stdout=subprocess.PIPE, stderr=open(os.path.join(s.saida, "autoridade.log"), "w"), text=True)
        s.processos.append(processo)
        linha = processo.stdout.readline().strip()
        if not linha.isdigit():
            raise a.Falha("a autoridade local não iniciou (veja autoridade.log)")
        self.porta = int(linha)

    def url(self, caminho):
        return "https://127.0.0.1:%d/ws/%s" % (self.porta, caminho)

    def instalar_estacao(self):
        """The installer's steps, with the program stopped: the certificate into the user's store under its
        serial, the authority trusted by the program folder, the endpoint table at the local authority."""
        if self.s.vivo():
            raise a.Falha("a estação se instala com o programa parado")
        loja = os.path.join(os.environ["HOME"], ".local", "share", "norvel", "certificados")
        os.makedirs(loja, mode=0o700, exist_ok=True)
        destino = os.path.join(loja, SERIE_CERTIFICADO + ".pfx")
        shutil.copyfile(os.path.join(self.pasta, "cliente.pfx"), destino)
        os.chmod(destino, 0o640)
        with open(os.path.join(self.pasta, "ca.pem")) as origem, \
                open(os.path.join(self.s.pasta, "Nfe", "cadeias.pem"), "a") as cadeias:
            cadeias.write("\n" + origem.read())
        servicos = "".join("%s=%s\r\n" % (s, self.url(c)) for s, c in zip(_SERVICOS, _CAMINHOS))
        tabela = ("[NFe_PR_H]\r\n" + servicos + "[NFCe_PR_H]\r\n" + servicos +
                  "URL-QRCode=http://www.fazenda.pr.gov.br/nfce/qrcode\r\n"
                  "URL-ConsultaNFCe=http://www.fazenda.pr.gov.br/nfce/consulta\r\n")
        with open(os.path.join(self.s.pasta, "VAZaNFeServicos.ini"), "w", newline="") as f:
            f.write(tabela)

    def pedidos(self, raiz):
        """The bodies of the requests received whose message is `raiz` (e.g. "enviNFe")."""
        import json
        if not os.path.exists(self.registro):
            return []
        with open(self.registro, encoding="utf-8") as f:
            return [p["corpo"] for p in map(json.loads, f) if raiz in p["corpo"]]
