// One document of the NF-e component's list: its defaults, generation,
// signing (with the NFC-e QR code), validation, reading and saving.
#include <QBuffer>
#include <QIODevice>

#include "foundation/relogio.h"
#include "foundation/versao.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/model/leitor.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/model/valor_campo.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/regras_negocio.h"

namespace {
const QString kQuebraNotaFiscal = QStringLiteral("\r\n");

// Whether the text holds a signature element, in any case: only the
// markup is looked at (the text is searched at every generation and
// signing).
bool TemAssinaturaNotaFiscal(QStringView xml) {
  const QLatin1StringView nome("signature");
  for (qsizetype p = xml.indexOf(u'<'); p >= 0; p = xml.indexOf(u'<', p + 1))
    if (xml.mid(p + 1, nome.size()).compare(nome, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString PastaDoArquivoNotaFiscal(const QString& nome) {
  const qsizetype barra = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
  return barra >= 0 ? nome.left(barra + 1) : QString();
}
}  // namespace

NotaFiscal::NotaFiscal(TVAZaNFe& AOwner)
    : owner_(AOwner), configuracoes_(AOwner.Configuracoes()), nfeW_(nfe_), nfeR_(nfe_) {
  const TGeralConfNFe& geral = configuracoes_.Geral();
  TIde& ide = nfe_.Ide;
  ide.modelo = geral.ModeloDFCodigo();
  nfe_.infNFe.SetVersao(VersaoDFParaNumero(geral.VersaoDF));
  ide.tpNF = TnfTipoNFe::tnSaida;
  ide.indPag = TnfIndicadorPagamento::ipVista;
  ide.verProc = NomeVersaoPrograma();
  ide.tpAmb = configuracoes_.WebServices().Ambiente;
  ide.tpEmis = geral.FormaEmissao;
  if (owner_.DANFE()) ide.tpImp = owner_.DANFE()->TipoDANFE;
  nfe_.Emit.EnderEmit.xPais = QStringLiteral("BRASIL");
  nfe_.Emit.EnderEmit.cPais = 1058;
  nfe_.Emit.EnderEmit.nro = QStringLiteral("SEM NUMERO");
  nfe_.Dest.EnderDest.xPais = QStringLiteral("BRASIL");
  nfe_.Dest.EnderDest.cPais = 1058;
}

NotaFiscal::~NotaFiscal() = default;

NotaFiscal& NotaFiscal::operator=(const NotaFiscal& de) {
  if (this == &de) return *this;
  nfe_.Assign(de.nfe_);
  xmlOriginal_ = de.xmlOriginal_;
  escritaDoModelo_.reset();
  xmlAssinado_ = de.xmlAssinado_;
  NomeArq = de.NomeArq;
  alertas_ = de.alertas_;
  erroValidacao_ = de.erroValidacao_;
  erroValidacaoCompleto_ = de.erroValidacaoCompleto_;
  erroRegrasdeNegocios_ = de.erroRegrasdeNegocios_;
  return *this;
}

void NotaFiscal::SetXMLOriginal(const QString& valor) {
  escritaDoModelo_.reset();
  // A text that is already sound UTF-16 comes back from UTF-8 unchanged.
  xmlOriginal_ = valor.isValidUtf16() ? ComDeclaracaoUTF8(valor) : QString::fromUtf8(ConverterParaUTF8(valor));
  if (TemAssinaturaNotaFiscal(xmlOriginal_))
    xmlAssinado_ = xmlOriginal_;
  else
    xmlAssinado_.clear();
}

const QString& NotaFiscal::XMLAssinado() {
  if (xmlAssinado_.isEmpty()) Assinar();
  return xmlAssinado_;
}

bool NotaFiscal::Confirmada() const { return TVAZaNFe::CstatConfirmada(cStat()); }
bool NotaFiscal::Processada() const { return TVAZaNFe::CstatProcessado(cStat()); }
bool NotaFiscal::Cancelada() const { return TVAZaNFe::CstatCancelada(cStat()); }

QString NotaFiscal::NumID() const { return ExtrairDigitos(nfe_.infNFe.ID); }

QString NotaFiscal::NomeModelo() const {
  return configuracoes_.Geral().ModeloDF() == TnfModeloDF::moNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}

NotaFiscal::AjustesEscritaNota NotaFiscal::AjustesEscrita() const {
  const TGeralConfNFe& geral = configuracoes_.Geral();
  const TArquivosConfNFe& arquivos = configuracoes_.Arquivos();
  const TTimeZoneConf& fuso = configuracoes_.WebServices().TimeZoneConf();
  AjustesEscritaNota a;
  a.formatoAlerta = geral.FormatoAlerta();
  a.retirarAcentos = geral.RetirarAcentos;
  a.retirarEspacos = geral.RetirarEspacos;
  a.identarXML = geral.IdentarXML;
  a.normatizarMunicipios = arquivos.NormatizarMunicipios;
  a.camposFatObrigatorios = geral.CamposFatObrigatorios;
  a.forcarGerarTagRejeicao938 = geral.ForcarGerarTagRejeicao938;
  a.pathArquivoMunicipios = arquivos.PathArquivoMunicipios;
  a.modoFuso = static_cast<int>(fuso.ModoDeteccao());
  a.fuso = fuso.TimeZoneStr();
  a.idCSRT = configuracoes_.RespTec().IdCSRT;
  a.csrt = configuracoes_.RespTec().CSRT;
  return a;
}

// The writer with the configuration's options; the TXT form is written
// alongside when asked.
QString NotaFiscal::Gerar(bool txt) {
  const QString idAnterior = nfe_.infNFe.ID;
  const TSignature& s = nfe_.signature;
  const bool semAssinatura = s.URI.isEmpty() && s.DigestValue.isEmpty() && s.SignatureValue.isEmpty() &&
                             s.X509Certificate.isEmpty();
  const AjustesEscritaNota a = AjustesEscrita();
  TGeradorOpcoes& g = nfeW_.Gerador.Opcoes;
  g.FormatoAlerta = a.formatoAlerta;
  g.RetirarAcentos = a.retirarAcentos;
  g.RetirarEspacos = a.retirarEspacos;
  g.IdentarXML = a.identarXML;
  nfeW_.Opcoes.NormatizarMunicipios = a.normatizarMunicipios;
  nfeW_.Opcoes.PathArquivoMunicipios = a.pathArquivoMunicipios;
  nfeW_.Opcoes.CamposFatObrigatorios = a.camposFatObrigatorios;
  nfeW_.Opcoes.ForcarGerarTagRejeicao938 = a.forcarGerarTagRejeicao938;
  if (!txt) {
    PegarTimeZoneConf().Assign(configuracoes_.WebServices().TimeZoneConf());
    nfeW_.IdCSRT = a.idCSRT;
    nfeW_.CSRT = a.csrt;
  }
  nfeW_.Opcoes.GerarTXTSimultaneamente = txt;
  nfeW_.GerarXml();
  nfeW_.Opcoes.GerarTXTSimultaneamente = false;
  SetXMLOriginal(nfeW_.Gerador.ArquivoFormatoXML);
  if (!txt && semAssinatura) escritaDoModelo_ = a;
  if (!NomeArq.isEmpty() && idAnterior != nfe_.infNFe.ID)
    NomeArq = CalcularNomeArquivoCompleto({}, PastaDoArquivoNotaFiscal(NomeArq));
  alertas_ = nfeW_.Gerador.ListaDeAlertas.join(kQuebraNotaFiscal);
  return txt ? nfeW_.Gerador.ArquivoFormatoTXT : xmlOriginal_;
}

QString NotaFiscal::GerarXML() { return Gerar(false); }

QString NotaFiscal::GerarTXT() { return Gerar(true); }

void NotaFiscal::Assinar() {
  TDFeSSL& ssl = owner_.SSL();
  if (!owner_.OnAntesDeAssinar()) ssl.ValidarCNPJCertificado(nfe_.Emit.CNPJCPF);
  // The text written for the key is signed as it stands while neither the
  // model nor the writer's settings changed since; otherwise it is written
  // again, without the signature of an earlier generation.
  if (!escritaDoModelo_ || *escritaDoModelo_ != AjustesEscrita()) {
    nfe_.signature.Clear();
    GerarXML();
  }
  SetXMLOriginal(ssl.Assinar(xmlOriginal_, QStringLiteral("NFe"), QStringLiteral("infNFe")));

  // The values are read from the signature itself, not looked for through
  // the whole document.
  const qsizetype inicioAssinatura = xmlAssinado_.indexOf(QStringLiteral("<Signature"));
  TLeitor leitor;
  leitor.Arquivo = inicioAssinatura < 0 ? xmlAssinado_ : xmlAssinado_.mid(inicioAssinatura);
  leitor.Grupo = leitor.Arquivo;
  const auto campo = [&leitor](const char* tag) {
    return ValorCampoParaTexto(leitor.rCampo(TnfTipoCampo::tcStr, QString::fromLatin1(tag)));
  };
  nfe_.signature.URI = leitor.rAtributo(QStringLiteral("Reference URI="));
  nfe_.signature.DigestValue = campo("DigestValue");
  nfe_.signature.SignatureValue = campo("SignatureValue");
  nfe_.signature.X509Certificate = campo("X509Certificate");

  if (nfe_.Ide.modelo == 65) {
    const QString destinatario =
        (nfe_.Dest.idEstrangeiro.isEmpty() ? nfe_.Dest.CNPJCPF : nfe_.Dest.idEstrangeiro).trimmed();
    const double versao = nfe_.infNFe.Versao();
    const TICMSTot& t = nfe_.Total.ICMSTot;
    nfe_.infNFeSupl.qrCode = owner_.GetURLQRCode(nfe_.Ide.cUF, nfe_.Ide.tpAmb, NumID(), destinatario, nfe_.Ide.dEmi,
                                                 t.vNF, t.vICMS, nfe_.signature.DigestValue, versao);
    if (versao >= 4) nfe_.infNFeSupl.urlChave = owner_.GetURLConsultaNFCe(nfe_.Ide.cUF, nfe_.Ide.tpAmb, versao);
    GerarXML();  // the supplement lies outside the signed element
  }

  const TArquivosConfNFe& arquivos = configuracoes_.Arquivos();
  if (arquivos.Salvar && !arquivos.SalvarApenasNFeProcessadas)
    owner_.Gravar(NomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : NomeArq, xmlAssinado_, {}, true);
}

// The XML declaration and the NFe element alone (an nfeProc loses its
// protocol).
QString NotaFiscal::TextoReduzidoNFe() const {
  const QString& xml = xmlAssinado_.isEmpty() ? xmlOriginal_ : xmlAssinado_;
  QString declaracao;
  const qsizetype a = xml.indexOf(QStringLiteral("<?"));
  const qsizetype b = a >= 0 ? xml.indexOf(QStringLiteral("?>"), a) : -1;
  if (b >= 0) declaracao = xml.mid(a, b + 2 - a);
  const qsizetype inicio = xml.indexOf(QStringLiteral("<NFe xmlns"));
  if (inicio < 0) return declaracao;
  const qsizetype fim = xml.indexOf(QStringLiteral("</NFe>"), inicio);
  return declaracao + (fim < 0 ? xml.mid(inicio) : xml.mid(inicio, fim - inicio)) + QStringLiteral("</NFe>");
}

void NotaFiscal::Validar() {
  bool ok = false;
  const double versao = nfe_.infNFe.Versao();
  const TnfModeloDF modelo = nfe_.Ide.modelo == 65 ? TnfModeloDF::moNFCe : TnfModeloDF::moNFe;
  const TLayOut layout = TVAZaNFe::EhAutorizacao(NumeroParaVersaoDF(ok, versao), modelo, nfe_.Ide.cUF)
                             ? TLayOut::LayNfeAutorizacao
                             : TLayOut::LayNfeRecepcao;
  QString mensagem;
  if (owner_.SSL().Validar(TextoReduzidoNFe(), owner_.GerarNomeArqSchema(layout, versao), mensagem)) return;
  erroValidacao_ = QStringLiteral("Falha na validação dos dados da nota: ") + QString::number(nfe_.Ide.nNF) +
                   kQuebraNotaFiscal + alertas_;
  erroValidacaoCompleto_ = erroValidacao_ + kQuebraNotaFiscal + mensagem;
  throw EVAZaNFeException(configuracoes_.Geral().ExibirErroSchema ? erroValidacaoCompleto_ : erroValidacao_);
}

bool NotaFiscal::VerificarAssinatura() {
  QString mensagem;
  if (owner_.SSL().VerificarAssinatura(TextoReduzidoNFe(), mensagem, QStringLiteral("infNFe"))) return true;
  erroValidacao_ = QStringLiteral("Falha na validação da assinatura da nota: ") + QString::number(nfe_.Ide.nNF) +
                   kQuebraNotaFiscal + mensagem;
  return false;
}

bool NotaFiscal::LerXML(const QString& AXML) {
  SetXMLOriginal(AXML);
  QString texto = xmlOriginal_;
  texto.remove(QStringLiteral(" xmlns=\"") + owner_.GetNameSpaceURI() + u'"');
  nfeR_.Leitor.Arquivo = texto;
  nfeR_.LerXml();
  return true;
}

QString NotaFiscal::CalcularNomeArquivoCompleto(QString NomeArquivo, QString PathArquivo) {
  if (NomeArquivo.isEmpty()) {
    if (NumID().isEmpty()) throw EVAZaNFeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
    NomeArquivo = NumID() + QStringLiteral("-nfe.xml");
  }
  if (!PastaDoArquivoNotaFiscal(NomeArquivo).isEmpty()) return NomeArquivo;
  if (PathArquivo.isEmpty()) {
    TArquivosConfNFe& arquivos = configuracoes_.Arquivos();
    const QDateTime data = arquivos.EmissaoPathNFe ? nfe_.Ide.dEmi : Relogio::Agora();
    PathArquivo = arquivos.GetPathNFe(data, nfe_.Emit.CNPJCPF, nfe_.Ide.modelo);
  } else {
    PathArquivo = PathArquivo.trimmed();
  }
  if (!PathArquivo.endsWith(u'/') && !PathArquivo.endsWith(u'\\')) PathArquivo += u'/';
  return PathArquivo + NomeArquivo;
}

bool NotaFiscal::GravarXML(const QString& NomeArquivo, const QString& PathArquivo) {
  if (xmlOriginal_.isEmpty()) GerarXML();
  NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
  return owner_.Gravar(NomeArq, xmlOriginal_, {}, true);
}

// The TXT form is no XML: it is written as it is, without a declaration.
bool NotaFiscal::GravarTXT(const QString& NomeArquivo, const QString& PathArquivo) {
  NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
  const QString txt = GerarTXT();
  const qsizetype ponto = NomeArq.lastIndexOf(u'.');
  const bool temExtensao = ponto >= PastaDoArquivoNotaFiscal(NomeArq).size();
  return owner_.GravarTexto((temExtensao ? NomeArq.left(ponto) : NomeArq) + QStringLiteral(".txt"), txt);
}

bool NotaFiscal::GravarStream(QIODevice& AStream) {
  if (xmlOriginal_.isEmpty()) GerarXML();
  if (auto* buffer = qobject_cast<QBuffer*>(&AStream)) {
    buffer->buffer().clear();
    buffer->seek(0);
  } else {
    AStream.seek(0);
  }
  AStream.write(xmlOriginal_.toUtf8());
  return true;
}

void NotaFiscal::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                             bool EnviaPDF, const QStringList* sCC, const QStringList* Anexos,
                             const QStringList* sReplyTo) {
  if (!owner_.MAIL) throw EVAZaNFeException(QStringLiteral("Componente VAZaMail não associado"));
  QStringList anexos = Anexos ? *Anexos : QStringList();
  QBuffer xml;
  xml.open(QIODevice::ReadWrite);
  GravarStream(xml);
  xml.seek(0);
  if (EnviaPDF && owner_.DANFE()) {
    TVAZaDFeDANFeReport& danfe = *owner_.DANFE();
    danfe.ImprimirDANFEPDF(&nfe_);
    anexos << danfe.ArquivoPdf(nfe_);
  }
  owner_.EnviarEmail(sPara, sAssunto, sMensagem, sCC, &anexos, &xml, NumID() + QStringLiteral("-nfe.xml"), sReplyTo);
}

void NotaFiscal::Imprimir() {
  if (!owner_.DANFE())
    throw EVAZaNFeException(QStringLiteral("Componente DA") + NomeModelo() + QStringLiteral(" não associado."));
  owner_.DANFE()->ImprimirDANFE(&nfe_);
}

void NotaFiscal::ImprimirPDF() {
  if (!owner_.DANFE())
    throw EVAZaNFeException(QStringLiteral("Componente DA") + NomeModelo() + QStringLiteral(" não associado."));
  owner_.DANFE()->ImprimirDANFEPDF(&nfe_);
}

bool NotaFiscal::ValidarConcatChave() const { return ::ValidarConcatChave(nfe_); }
