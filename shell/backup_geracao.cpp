#include "shell/backup_geracao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cxxabi.h>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "foundation/arquivos/compactacao.h"
#include "foundation/arquivos/copia.h"
#include "foundation/arquivos/listagem.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/ini/caminho.h"
#include "foundation/internet/servidor.h"
#include "foundation/internet/transferencias.h"
#include "foundation/processos.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "shell/backup_nomes.h"

namespace {
constexpr int kPortaFtpBackup = 21;
constexpr int kEsperaFtpBackupMs = 50000;
constexpr int kLimiteSufixoFonte = 10000;

// A file to copy and the folder, relative to the temporary folder, it goes to.
struct ArquivoBackup {
  QString arquivo;
  QString pasta;
};

class GeracaoBackup {
public:
  GeracaoBackup(const PedidoBackup& p, const SaidaBackup& s) : p_(p), s_(s) {}
  ResultadoBackup Executar();

private:
  void Linha(const QString& texto) const { EscreverStatus(texto, s_.status, false); }
  void Passo() const {
    if (s_.passo) s_.passo();
  }
  void Mensagem(const QString& cabecalho, const QString& texto, int figura) const {
    if (s_.mensagem) s_.mensagem(cabecalho, texto, figura);
  }

  bool Gerar();
  // Records the failed step and its error text, clears the temporary
  // folder and answers false.
  bool Falhar(const QString& etapa, const QString& erro);
  QString PastaDaFonte(const QString& fonte) const;
  QList<ArquivoBackup> ColetarDaFonte(const QString& fonte, const QString& topo) const;
  void CopiarFonte(const QString& fonte);
  bool Despejar();
  bool Compactar();
  bool CopiarParaDestinos();
  bool Testar();
  void EnviarFtp();

  const PedidoBackup& p_;
  const SaidaBackup& s_;
  QString temp_;
  QString ultimaPasta_;       // the relative folder of the last file copied
  QString compactado_;        // the archive in the temporary folder
  ResultadoBackup r_;
};

QString NomeDaPasta(const QString& pasta) {
  return QFileInfo(PastaSemSeparadorFinal(ResolverCaminho(pasta))).fileName();
}

// The file's folder below raiz; a file outside it goes under its own
// folder's name.
QString PastaAbaixo(const QString& raiz, const QString& arquivo) {
  const QString pasta = QFileInfo(arquivo).absolutePath();
  const QString rel = QDir(raiz).relativeFilePath(pasta);
  if (rel == QLatin1String(".")) return {};
  if (rel.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(rel)) return QFileInfo(pasta).fileName();
  return rel;
}

QString JuntarPastaBackup(const QString& a, const QString& b) { return b.isEmpty() ? a : a + u'/' + b; }

QString NomeDoTipo(const std::exception& e) {
  int estado = 0;
  std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &estado),
                                              std::free);
  return QString::fromUtf8(estado == 0 && nome ? nome.get() : typeid(e).name());
}

QString GeracaoBackup::PastaDaFonte(const QString& fonte) const {
  const QString nome = NomeDaPasta(fonte);
  const QDir temp(temp_);
  if (!temp.exists(nome)) return nome;
  for (int k = 1; k <= kLimiteSufixoFonte; ++k) {
    const QString candidato = nome + u'_' + QString::number(k);
    if (!temp.exists(candidato)) return candidato;
  }
  return nome + u'_' + QString::number(kLimiteSufixoFonte);
}

QList<ArquivoBackup> GeracaoBackup::ColetarDaFonte(const QString& fonte, const QString& topo) const {
  QList<ArquivoBackup> saida;
  auto tomar = [&](const QString& raiz, const QString& prefixo, const QStringList& arquivos) {
    for (const QString& a : arquivos)
      saida.append(ArquivoBackup{a, JuntarPastaBackup(JuntarPastaBackup(topo, prefixo), PastaAbaixo(raiz, a))});
  };
  if (!p_.arquivoNFe.isEmpty()) tomar(ResolverCaminho(PastaSistema), {}, {ResolverCaminho(p_.arquivoNFe)});
  const QString raiz = PastaSemSeparadorFinal(ResolverCaminho(fonte));
  for (const QString& sub : p_.subpastas) {
    const QString pasta = ResolverCaminho(raiz + u'/' + sub);
    if (!QFileInfo(pasta).isDir()) continue;
    QStringList arquivos;
    ColetarArquivos(pasta, 1, false, {}, p_.somenteXmlRecentes, false, arquivos);
    tomar(raiz, {}, arquivos);
  }
  auto pastaExtra = [&](const QString& pasta, int recursivo) {
    const QString dir = PastaSemSeparadorFinal(ResolverCaminho(pasta));
    if (!QFileInfo(dir).isDir()) return;
    QStringList arquivos;
    ColetarArquivos(dir, recursivo, false, {}, p_.somenteXmlRecentes, false, arquivos);
    tomar(dir, QFileInfo(dir).fileName(), arquivos);
  };
  if (!p_.pastaRetorno.isEmpty()) pastaExtra(p_.pastaRetorno, 0);
  for (const QString& r : p_.pastasRemessa) pastaExtra(r, 1);
  return saida;
}

void GeracaoBackup::CopiarFonte(const QString& fonte) {
  const QString topo = PastaDaFonte(fonte);
  for (const ArquivoBackup& a : ColetarDaFonte(fonte, topo)) {
    const QString destino = temp_ + u'/' + a.pasta;
    QDir().mkpath(destino);
    if (ArquivoExcluidoDoBackup(a.arquivo)) continue;
    Linha(QStringLiteral("Copiando: ") + a.arquivo);
    try {
      CopiarArquivo(a.arquivo, destino + u'/' + QFileInfo(a.arquivo).fileName());
    } catch (const std::exception& e) {
      Linha(QStringLiteral("Não copiado: ") + a.arquivo + QStringLiteral(" (") + QString::fromUtf8(e.what()) + u')');
      r_.naoCopiados << a.arquivo;
      continue;
    }
    Linha(QStringLiteral("Copiado: ") + a.arquivo);
    ultimaPasta_ = a.pasta;
  }
}

bool GeracaoBackup::Despejar() {
  const QString banco = p_.banco.Banco;
  if (p_.pgDump.isEmpty())
    Mensagem(QStringLiteral("Não foi possível fazer backup"),
             QStringLiteral("Falta de um aplicativo auxiliar do Zel.Kor. |Arquivo: pg_dump |Local: junto ao "
                            "executável do Zel.Kor."),
             1);
  const QString pasta = JuntarPastaBackup(temp_, ultimaPasta_.section(u'/', 0, 0));
  const QString arquivo = pasta + u'/' + banco + QStringLiteral(".backup");
  QString erro = QStringLiteral("pg_dump não encontrado");
  if (!p_.pgDump.isEmpty()) {
    QDir().mkpath(pasta);
    const QStringList comando{p_.pgDump, QStringLiteral("-h"), p_.banco.Servidor, QStringLiteral("-p"),
                              QString::number(p_.banco.Porta), QStringLiteral("-U"), p_.banco.Usuario,
                              QStringLiteral("-F"), QStringLiteral("c"), QStringLiteral("-b"), QStringLiteral("-f"),
                              arquivo, banco};
    QStringList ambiente;
    if (!p_.banco.Senha.isEmpty()) ambiente << QStringLiteral("PGPASSWORD=") + p_.banco.Senha;
    const int codigo = ExecutarAguardando(comando, ambiente, erro);
    if (codigo != 0) {
      QFile::remove(arquivo);   // a half-written dump is no dump
      if (erro.isEmpty()) erro = QStringLiteral("pg_dump terminou com o código ") + QString::number(codigo);
    }
  }
  if (QFileInfo::exists(arquivo)) return true;
  Linha(QStringLiteral("erro ao compactar banco ") + banco);
  return Falhar(QStringLiteral("dump do banco ") + banco, erro);
}

bool GeracaoBackup::Compactar() {
  Linha(QStringLiteral("Cópia concluída"));
  Linha(QStringLiteral("preparando backup"));
  QStringList arquivos;
  ColetarArquivos(temp_, 1, false, {}, false, false, arquivos);
  Linha(QStringLiteral("compactando:"));
  const QString lista = temp_ + QStringLiteral("/lista.txt");
  QSaveFile f(lista);
  bool gravou = f.open(QIODevice::WriteOnly);
  if (gravou) {
    for (const QString& a : arquivos) f.write((QDir(temp_).relativeFilePath(a) + QStringLiteral("\r\n")).toUtf8());
    gravou = f.commit();
  }
  arquivos << lista;
  compactado_ = temp_ + u'/' + QFileInfo(p_.arquivo).fileName();
  if (!gravou) return Falhar(QStringLiteral("compactação"), QStringLiteral("não foi possível gravar ") + lista);
  if (compactar7z(compactado_, temp_, arquivos, s_.status)) return true;
  Linha(QStringLiteral("erro no momento da compactação"));
  return Falhar(QStringLiteral("compactação"), QStringLiteral("não foi possível gravar ") + compactado_);
}

bool GeracaoBackup::CopiarParaDestinos() {
  Linha(QStringLiteral("compactação finalizado"));
  for (const QString& destino : {p_.arquivo, p_.arquivo2}) {
    if (destino.isEmpty()) continue;
    Linha(QStringLiteral("copiando de ") + compactado_);
    Linha(QStringLiteral("para ") + destino);
    if (QFile::copy(compactado_, ResolverCaminho(destino))) continue;
    Linha(QStringLiteral("erro na copia do arquivo"));
    return Falhar(QStringLiteral("cópia para ") + destino, QStringLiteral("não foi possível gravar o arquivo"));
  }
  Relogio::Dormir(1000);
  Linha(QString());
  return true;
}

bool GeracaoBackup::Testar() {
  Linha(QStringLiteral("verificando compactação: ") + p_.arquivo);
  testeF7z(PastaSistema, ResolverCaminho(p_.arquivo), s_.status);
  if (verifMen()) {
    Linha(QStringLiteral("falha em fazer backup"));
    return Falhar(QStringLiteral("verificação de ") + p_.arquivo, QStringLiteral("arquivo danificado"));
  }
  Linha(QStringLiteral("compactação consistente"));
  return true;
}

void GeracaoBackup::EnviarFtp() {
  const QString local = temp_ + u'/' + p_.nomeFtp;
  QString erro;
  if (!QFile::rename(compactado_, local)) {
    erro = QStringLiteral("não foi possível renomear ") + compactado_;
  } else {
    const EnderecoServidor s = SepararServidor(p_.ftp.servidor, kPortaFtpBackup);
    const ContaFtp conta{s.host, s.porta, p_.ftp.usuario, p_.ftp.senha, kEsperaFtpBackupMs};
    if (TransferenciasAtuais().EnviarFtp(conta, local, p_.nomeFtp, erro)) return;
  }
  Linha(QStringLiteral("falha ao enviar para ftp ") + erro);
}

bool GeracaoBackup::Gerar() {
  Linha(QStringLiteral("preparando para copiar"));
  temp_ = ResolverCaminho(p_.pastaTemp);
  CriarCaminhoPastas(temp_);
  for (const QString& fonte : p_.fontes) CopiarFonte(fonte);
  Passo();
  if (!Despejar()) return false;
  Passo();
  if (!Compactar()) return false;
  Passo();
  if (!CopiarParaDestinos()) return false;
  Passo();
  if (!Testar()) return false;
  Passo();
  if (p_.enviarFtp) EnviarFtp();
  ApagarPasta(temp_, true);
  Linha(QStringLiteral("temp deletado"));
  return true;
}

bool GeracaoBackup::Falhar(const QString& etapa, const QString& erro) {
  r_.falha = etapa + QStringLiteral(": ") + erro;
  if (!temp_.isEmpty()) ApagarPasta(temp_, true);
  return false;
}

ResultadoBackup GeracaoBackup::Executar() {
  try {
    r_.ok = Gerar();
  } catch (const std::exception& e) {
    Linha(QStringLiteral("Erro tipo:") + NomeDoTipo(e) + QStringLiteral(" mensagem:") + QString::fromUtf8(e.what()));
    r_.ok = Falhar(QStringLiteral("geração"), QString::fromUtf8(e.what()));
  }
  return r_;
}
}  // namespace

ResultadoBackup gerarTodoBackup(const PedidoBackup& pedido, const SaidaBackup& saida) {
  return GeracaoBackup(pedido, saida).Executar();
}

QString LocalizarPgDump() {
  const QFileInfo local(ResolverCaminho(QStringLiteral("\\pg_dump")));
  if (local.isFile() && local.isExecutable()) return local.absoluteFilePath();
  return QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
}

bool ArquivoExcluidoDoBackup(const QString& arquivo) {
  const QString nome = QFileInfo(arquivo).fileName();
  const qsizetype ponto = nome.lastIndexOf(u'.');
  if (ponto < 0) return false;
  const QString extensao = nome.mid(ponto).toUpper();
  static const QStringList exatas{".PX", ".PDF", ".EXE", ".DLL", ".ZIP", ".RAR", ".DB", ".MB"};
  static const QStringList inicios{".XG", ".X0", ".X2", ".YG", ".Y0", ".Y2", ".LCK"};
  if (exatas.contains(extensao)) return true;
  for (const QString& i : inicios)
    if (extensao.startsWith(i)) return true;
  return false;
}
