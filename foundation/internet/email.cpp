#include "foundation/internet/email.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/rede.h"
#include "foundation/internet/servicos.h"
#include "foundation/internet/servidor.h"
#include "foundation/internet/status_email.h"
#include "foundation/internet/transferencias.h"
#include "foundation/sessao/sessao.h"

namespace {
constexpr int kPortaPop3 = 110;
constexpr int kPortaEnvio = 587;

MensagemEmail MontarMensagemEmail(const QStringList& anexos, const QString& nomeRemetente, const QString& assunto,
                       const QString& enderecoRemetente, const QStringList& destinatarios, const QString& corpo) {
  MensagemEmail m;
  m.nomeRemetente = nomeRemetente;
  m.enderecoRemetente = enderecoRemetente;
  m.destinatarios = destinatarios;
  m.assunto = assunto;
  m.corpo = corpo;
  for (const QString& a : anexos) m.anexos << ResolverCaminho(a);
  return m;
}

// Attaches the files ("anexo: " lines), connects and sends.
void EnviarComStatus(MensagemEmail m, const ContaEmail& conta, SegurancaEmail seguranca, const DestinoStatus& destino) {
  TFormStatus status(destino, TFormStatus::Protocolo::Smtp);
  for (const QString& a : m.anexos) status.Escrever(QStringLiteral("anexo: ") + a);
  status.Escrever(QStringLiteral("iniciar Connect"));
  TransferenciasAtuais().EnviarEmail(m, conta, seguranca, status.Ouvinte());
}


bool ContaDeContato(const ServicosFabricante& s, const QString& login) {
  return !s.contato.isEmpty() && login.toUpper() == s.contato.toUpper();
}

// The file an attachment is saved as: its bare name, never a path; a name
// that is empty (or only dots) becomes "anexo" + its number.
QString NomeDoAnexo(const QString& nome, int numero) {
  QString base = nome;
  base.replace(u'\\', u'/');
  base = base.section(u'/', -1).trimmed();
  if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
    base = QStringLiteral("anexo") + QString::number(numero);
  return base;
}

void SalvarAnexos(const QString& pasta, const std::vector<AnexoEmail>& anexos) {
  int numero = 0;
  for (const AnexoEmail& a : anexos) {
    const QString caminho = QDir(pasta).filePath(NomeDoAnexo(a.nome, ++numero));
    QFile::remove(caminho);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(a.dados) != a.dados.size())
      throw EArquivo(QStringLiteral("Não foi possível gravar o anexo ") + caminho, caminho);
  }
}

bool Combina(const CabecalhoEmail& c, const QString& assunto, const QDate& desde) {
  if (c.assunto.trimmed().compare(assunto, Qt::CaseInsensitive) != 0) return false;
  return !desde.isValid() || (c.data.isValid() && c.data.date() >= desde);
}

// Looks from the newest message down; true when one was taken.
bool ProcurarMensagem(CaixaPostal& caixa, const QString& pasta, const QString& assunto, const QDate& desde,
                      bool apagar, TFormStatus& status) {
  const int quantidade = caixa.Quantidade();
  for (int n = quantidade; n >= 1; --n) {
    const CabecalhoEmail c = caixa.Cabecalho(n);
    status.Escrever(QStringLiteral("mensagem: ") + QString::number(n) + QStringLiteral(" de ") +
                    QString::number(quantidade));
    status.Escrever(QStringLiteral("assunto: ") + c.assunto.trimmed());
    if (desde.isValid()) status.Escrever(QStringLiteral("date: ") + c.data.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    if (!Combina(c, assunto, desde)) continue;
    SalvarAnexos(pasta, caixa.Anexos(n));
    if (apagar) caixa.Apagar(n);
    return true;
  }
  return false;
}
}  // namespace

ContaEmail ContaDoUsuario() {
  const TIni config(QStringLiteral("\\ini\\config.ini"));
  const QString secao = QStringLiteral("formEnvEmailNFE.") + Pg.gCodUsuario;
  ContaEmail c;
  c.servidor = config.ReadString(secao, QStringLiteral("eSmt")).trimmed();
  c.usuario = config.ReadString(secao, QStringLiteral("eCon")).trimmed();
  c.senha = config.ReadString(secao, QStringLiteral("eSen"));
  c.porta = config.ReadString(secao, QStringLiteral("ePor")).trimmed().toInt();
  if (c.porta <= 0) c.porta = kPortaEnvio;
  return c;
}

bool EnviarAnexoMessagemEmail(const QStringList& anexos, const QString& nomeRemetente, const QString& assunto,
                              const QString& enderecoRemetente, const QStringList& destinatarios,
                              const QString& corpo, int porta, const QString& servidor, const QString& login,
                              const QString& senha, const DestinoStatus& status, bool rotaTls) {
  if (rotaTls) return EnviarEmailTls(anexos, nomeRemetente, assunto, enderecoRemetente, destinatarios, corpo, status);
  const ServicosFabricante servicos = LerServicosFabricante();
  ContaEmail conta{servidor, porta, login, senha};
  if (ContaDeContato(servicos, conta.usuario)) conta = ContaDoUsuario();
  if (conta.usuario.isEmpty() || ContaDeContato(servicos, conta.usuario)) conta = servicos.retransmissao;
  if (conta.servidor.isEmpty())
    throw EInternet(EInternet::Tipo::SemConexao, QStringLiteral("Nenhuma conta de e-mail configurada para o envio"));
  return EnviarEmailSmtp(anexos, nomeRemetente, assunto, enderecoRemetente, destinatarios, corpo, conta.porta,
                         conta.servidor, conta.usuario, conta.senha, status);
}

bool EnviarEmailSmtp(const QStringList& anexos, const QString& nomeRemetente, const QString& assunto,
                     const QString& enderecoRemetente, const QStringList& destinatarios, const QString& corpo,
                     int porta, const QString& servidor, const QString& login, const QString& senha,
                     const DestinoStatus& status) {
  QStringList enderecos;
  for (const QString& d : destinatarios)
    if (!d.trimmed().isEmpty()) enderecos << d.trimmed();
  EnviarComStatus(MontarMensagemEmail(anexos, nomeRemetente, assunto, enderecoRemetente, enderecos, corpo),
         ContaEmail{servidor, porta, login, senha}, SegurancaEmail::TlsSeOferecido, status);
  return true;
}

bool EnviarEmailTls(const QStringList& anexos, const QString& nomeRemetente, const QString& assunto,
                    const QString& enderecoRemetente, const QStringList& destinatarios, const QString& corpo,
                    const DestinoStatus& status) {
  const ContaEmail conta = LerServicosFabricante().envioTls;
  if (conta.servidor.isEmpty())
    throw EInternet(EInternet::Tipo::SemConexao, QStringLiteral("A conta de envio seguro não está configurada"));
  const QString linha = destinatarios.value(0);
  QStringList enderecos;
  for (const QString& d : linha.split(u',', Qt::SkipEmptyParts))
    if (!d.trimmed().isEmpty()) enderecos << d.trimmed();
  TFormStatus(status, TFormStatus::Protocolo::Smtp).Escrever(QStringLiteral("email: ") + linha);
  EnviarComStatus(MontarMensagemEmail(anexos, nomeRemetente, assunto, enderecoRemetente, enderecos, corpo), conta,
         SegurancaEmail::TlsExigido, status);
  return true;
}

bool ReceberEmails(const QString& pasta, const QString& assunto, const QString& servidor, const QString& login,
                   const QString& senha, const QString& dataTexto, bool apagar, int& status,
                   const DestinoStatus& destino) {
  if (!ConectadoInternet()) {
    status = 3;
    return false;
  }
  TFormStatus st(destino, TFormStatus::Protocolo::Pop3);
  const EnderecoServidor s = SepararServidor(servidor, kPortaPop3);
  const QString caminho = ResolverCaminho(pasta);
  const QDate desde = QDate::fromString(dataTexto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  bool conectou = false;
  bool achou = false;
  try {
    std::unique_ptr<CaixaPostal> caixa =
        TransferenciasAtuais().AbrirCaixaPostal(ContaEmail{s.host, s.porta, login, senha}, st.Ouvinte());
    conectou = true;
    if (QFileInfo(caminho).isDir()) achou = ProcurarMensagem(*caixa, caminho, assunto.trimmed(), desde, apagar, st);
    caixa.reset();  // QUIT: the server deletes what was marked
  } catch (const std::exception&) {
    achou = false;
  }
  if (!achou) status = conectou ? 1 : 2;
  return achou;
}

namespace {
// The numbers of the messages whose subject is assunto, oldest first.
std::vector<int> MensagensDoAssunto(CaixaPostal& caixa, const QString& assunto) {
  std::vector<int> numeros;
  const int quantidade = caixa.Quantidade();
  for (int n = 1; n <= quantidade; ++n)
    if (Combina(caixa.Cabecalho(n), assunto.trimmed(), QDate())) numeros.push_back(n);
  return numeros;
}

std::unique_ptr<CaixaPostal> AbrirCaixaEmail(const QString& servidor, const QString& login, const QString& senha,
                                             TFormStatus& st) {
  const EnderecoServidor s = SepararServidor(servidor, kPortaPop3);
  return TransferenciasAtuais().AbrirCaixaPostal(ContaEmail{s.host, s.porta, login, senha}, st.Ouvinte());
}
}  // namespace

int ContarEmails(const QString& assunto, const QString& servidor, const QString& login, const QString& senha,
                 const DestinoStatus& destino) {
  TFormStatus st(destino, TFormStatus::Protocolo::Pop3);
  auto caixa = AbrirCaixaEmail(servidor, login, senha, st);
  return static_cast<int>(MensagensDoAssunto(*caixa, assunto).size());
}

int ApagarEmailsAntigos(const QString& assunto, int quantidade, const QString& servidor, const QString& login,
                        const QString& senha, const DestinoStatus& destino) {
  TFormStatus st(destino, TFormStatus::Protocolo::Pop3);
  auto caixa = AbrirCaixaEmail(servidor, login, senha, st);
  const std::vector<int> numeros = MensagensDoAssunto(*caixa, assunto);
  int apagadas = 0;
  for (int n : numeros) {
    if (apagadas >= quantidade) break;
    caixa->Apagar(n);
    ++apagadas;
  }
  caixa.reset();  // QUIT: the server deletes what was marked
  return apagadas;
}
