#include "nfe/services/componente_dfe.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>

#include "foundation/ini/caminho.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/excecao_dfe.h"

TVAZaDFe::TVAZaDFe(QObject* AOwner) : TVAZaDFe(AOwner, SemPartes{}) { CriarPartes(); }

TVAZaDFe::TVAZaDFe(QObject* AOwner, SemPartes) : QObject(AOwner), ssl_(std::make_unique<TDFeSSL>()) {}

// The configuration goes before the facade it feeds.
TVAZaDFe::~TVAZaDFe() { delete configuracoes_; }

TConfiguracoes* TVAZaDFe::CriarConfiguracoes() { return new TConfiguracoes(this); }

void TVAZaDFe::CriarPartes() {
  configuracoes_ = CriarConfiguracoes();
  configuracoes_->setObjectName(QStringLiteral("Configuracoes"));
  AlimentarFachada();
}

void TVAZaDFe::AlimentarFachada() {
  const TConfiguracoes& c = *configuracoes_;
  TDFeSSL& f = *ssl_;
  f.SetArquivoPFX(c.Certificados().ArquivoPFX());
  f.SetDadosPFX(c.Certificados().DadosPFX());
  f.SetNumeroSerie(c.Certificados().NumeroSerie());
  f.SetSenha(c.Certificados().Senha());
  f.NameSpaceURI = GetNameSpaceURI();
  f.SetProxyHost(c.WebServices().ProxyHost());
  f.SetProxyPass(c.WebServices().ProxyPass());
  f.SetProxyPort(c.WebServices().ProxyPort());
  f.SetProxyUser(c.WebServices().ProxyUser());
  f.SetTimeOut(c.WebServices().TimeOut());
  f.SetTimeOutPorThread(c.WebServices().TimeOutPorThread());
  f.SetSSLType(c.WebServices().SSLType());
  f.SetSSLCryptLib(c.Geral().SSLCryptLib());
  f.SetSSLHttpLib(c.Geral().SSLHttpLib());
  f.SetSSLXmlSignLib(c.Geral().SSLXmlSignLib());
}

void TVAZaDFe::FazerLog(const QString& Msg, bool& Tratado) {
  Tratado = false;
  if (!Msg.isEmpty() && OnGerarLog) OnGerarLog(Msg, Tratado);
}

void TVAZaDFe::FazerLog(const QString& Msg) {
  bool tratado = false;
  FazerLog(Msg, tratado);
}

namespace {
QString MensagemDaExcecaoDfe(const std::exception& e) {
  if (const auto* meu = dynamic_cast<const tMeuErro*>(&e)) return meu->Mensagem();
  if (const auto* arquivo = dynamic_cast<const EArquivo*>(&e)) return arquivo->Mensagem();
  return QString::fromUtf8(e.what());
}

// The standard UTF-8 declaration in front, in place of any other.
QString ComDeclaracaoUtf8Dfe(const QString& texto) {
  QString corpo = texto;
  if (corpo.startsWith(QStringLiteral("<?xml"))) {
    const qsizetype fim = corpo.indexOf(QStringLiteral("?>"));
    if (fim > 0) corpo.remove(0, fim + 2);
  }
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + corpo;
}

bool DeclaraUtf8Dfe(const QString& texto, bool exigirEncoding) {
  const QString inicio = texto.left(50).toLower();
  if (!exigirEncoding) return inicio.contains(QStringLiteral("utf-8"));
  const qsizetype encoding = inicio.indexOf(QStringLiteral("encoding"));
  return encoding >= 0 && inicio.indexOf(QStringLiteral("utf-8"), encoding) > encoding;
}
}  // namespace

void TVAZaDFe::GerarException(const QString& Msg, const std::exception* E) {
  const QString texto = E ? Msg + QStringLiteral("\r\n") + MensagemDaExcecaoDfe(*E) : Msg;
  bool tratado = false;
  FazerLog(QStringLiteral("ERRO: ") + texto, tratado);
  if (!tratado) throw EVAZaDFeException::CreateDef(texto);
}

bool TVAZaDFe::Gravar(const QString& NomeArquivo, const QString& ConteudoXML, const QString& aPath,
                      bool ConteudoEhUTF8) {
  QString conteudo = ConteudoXML;
  conteudo.remove(QStringLiteral("<-><->"));
  if (!DeclaraUtf8Dfe(conteudo, ConteudoEhUTF8)) conteudo = ComDeclaracaoUtf8Dfe(conteudo);
  return GravarTexto(NomeArquivo, conteudo, aPath);
}

bool TVAZaDFe::GravarTexto(const QString& NomeArquivo, const QString& Conteudo, const QString& aPath) {
  try {
    const QString nome = QString(NomeArquivo).replace(u'\\', u'/');
    const qsizetype barra = nome.lastIndexOf(u'/');
    const QString arquivo = nome.mid(barra + 1).trimmed();
    if (arquivo.isEmpty()) throw EVAZaDFeException(QStringLiteral("Nome de arquivo não informado"));
    QString pasta = barra >= 0 ? NomeArquivo.left(barra + 1) : QString();
    if (pasta.trimmed().isEmpty()) pasta = aPath;
    if (pasta.trimmed().isEmpty()) pasta = configuracoes_->Arquivos().PathSalvar();
    pasta = pasta.trimmed();
    if (!pasta.endsWith(u'/') && !pasta.endsWith(u'\\')) pasta += u'/';

    const QString destino = ResolverCaminho(pasta + arquivo);
    if (!QDir().mkpath(QFileInfo(destino).absolutePath()))
      throw EArquivo(QStringLiteral("Não foi possível criar a pasta ") + QFileInfo(destino).absolutePath(), destino);
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(Conteudo.toUtf8()) < 0 || !saida.commit())
      throw EArquivo(QStringLiteral("Não foi possível gravar o arquivo ") + destino + QStringLiteral(": ") +
                         saida.errorString(),
                     destino);
    return true;
  } catch (const std::exception& e) {
    GerarException(QStringLiteral("Erro ao salvar."), &e);
    return false;
  }
}

void TVAZaDFe::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                           const QStringList* sCC, const QStringList* Anexos, QIODevice* StreamNFe,
                           const QString& NomeArq, const QStringList* sReplyTo) {
  TVAZaMail* mail = MAIL.data();
  if (!mail) throw EVAZaDFeException(QStringLiteral("Componente VAZaMail não associado"));
  mail->Clear();
  mail->AddAddress(sPara);
  mail->SetSubject(sAssunto);
  if (sMensagem) {
    const QString html = sMensagem->join(QStringLiteral("\r\n"));
    mail->SetBody(html, QString(html).remove(QRegularExpression(QStringLiteral("<[^>]*>"))));
  }
  mail->ClearAttachments();
  if (StreamNFe) mail->AddAttachment(StreamNFe->readAll(), NomeArq);
  if (Anexos)
    for (const QString& a : *Anexos) mail->AddAttachmentFile(a);
  if (sCC)
    for (const QString& c : *sCC) mail->AddCC(c);
  if (sReplyTo)
    for (const QString& r : *sReplyTo) mail->AddReplyTo(r);
  mail->Send();
}
