#include "shell/itens_padrao.h"

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include "business/log_programa.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "shell/inserir_linhas_faltantes.h"

namespace {
// The lines of a text file, blank lines left out; none when the file cannot
// be read.  A file that is not valid UTF-8 is read as Windows-1252, the
// code page of files written on the workstations.
QStringList LinhasArquivoItensPadrao(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString texto = utf8(bytes);
  if (utf8.hasError()) texto = Cp1252::Decodificar(bytes);
  QStringList linhas;
  for (const QString& linha : texto.split(QLatin1Char('\n')))
    if (!linha.trimmed().isEmpty()) linhas << QString(linha).remove(QLatin1Char('\r'));
  return linhas;
}

void PreencherItensPadrao(const char* tabela, int ultimo, const QString& indice = {}, int primeiro = 0) {
  QStringList linhas =
      LinhasArquivoItensPadrao(QStringLiteral(":/dados_padrao/") + QString::fromLatin1(tabela) + QStringLiteral(".txt"));
  InserirLinhasFaltantes(QString::fromLatin1(tabela), linhas, ultimo, indice, primeiro);
}

// The taxes are seeded with their codes into a serial key: the sequence is
// moved past the highest code in the same transaction, so that the next
// tax a user registers does not collide with code 1.
void PreencherImpostosPadrao() {
  TransacaoGuarda transacao;
  PreencherItensPadrao("Imposto", 4);
  Conexao->ExecSQL(QStringLiteral(
      "select setval(pg_get_serial_sequence('imposto', 'cod'), coalesce(max(cod), 0) + 1, false) from imposto"));
  transacao.Confirmar();
}

// The financial events a rental contract itemises its rents and transfers
// with, under the codes it writes; the sequence moves past them as for the
// taxes.
void PreencherEventosImobiliariaPadrao() {
  if (!ExisteTabela(QStringLiteral("evefin"))) return;
  TransacaoGuarda transacao;
  PreencherItensPadrao("EveFin", 2);
  Conexao->ExecSQL(QStringLiteral(
      "select setval(pg_get_serial_sequence('evefin', 'cod'), coalesce(max(cod), 0) + 1, false) from evefin"));
  transacao.Confirmar();
}

void PreencherPaisesPadrao() {
  const QString arquivo = ResolverCaminho(QStringLiteral("\\Pais.txt"));
  if (!QFile::exists(arquivo)) return;
  QStringList linhas = LinhasArquivoItensPadrao(arquivo);
  InserirLinhasFaltantes(QStringLiteral("Pais"), linhas, 2, QString(), 0);
}
}  // namespace

void CadastrarItensPadrao() {
  PreencherItensPadrao("banco", 2);
  if (RegCli.Cadastro[EmpresaAtual].NotaFiscal) {
    PreencherItensPadrao("OriMer", 2);
    PreencherItensPadrao("TriIcm", 2);
    PreencherItensPadrao("CFO", 2);
    PreencherImpostosPadrao();
    PreencherItensPadrao("ClaFis", 2);
    PreencherItensPadrao("SitOpeSimNac", 2);
    for (const char* tabela : {"TipCar", "TipRod", "TipPro", "ModMDF", "TipUniTra", "TipUniCar"})
      PreencherItensPadrao(tabela, 2);
  }
  if (RegCli.Cadastro[EmpresaAtual].Imobiliario()) PreencherEventosImobiliariaPadrao();
  PreencherItensPadrao("UniMed", 2, QStringLiteral("UniMed"), 1);
  PreencherPaisesPadrao();
}

void CadastrarItensDefaults1Click() {
  CadastrarItensPadrao();
  ExibirMensagem(QStringLiteral("Cadastrar Itens Defaults"), QStringLiteral("Os itens padrões foram cadastrados."), 4, 1);
}

void CadastrarEmpresaPadrao() {
  if (!ExisteTabela(QStringLiteral("categori"))) return;
  const QString fantasia = RegCli.Cadastro[EmpresaAtual].Fantasia.trimmed();
  const QString nome = fantasia.isEmpty() ? QStringLiteral("EMPRESA") : fantasia.left(40);
  TransacaoGuarda transacao;
  const bool nova = Conexao->ExecSQL(QStringLiteral("insert into categori (cat, ativo) select $1, 1 "
                                                    "where not exists (select 1 from categori)"),
                                     {nome}) > 0;
  if (nova) SemearConfiguracaoInstalacaoNova();
  transacao.Confirmar();
  // The fiscal tables the first product needs: laid once, with the company
  // that marks the new installation.  A table that cannot be filled does
  // not stop the start: the menu command lays what is still missing.
  if (!nova) return;
  try {
    CadastrarItensPadrao();
  } catch (const std::exception& e) {
    GravarLog(QStringLiteral("Itens padrões não cadastrados: ") + QString::fromUtf8(e.what()));
  }
}

// A new installation prints its slips two to a page: without a layout type
// the slip form refuses to print and sends the user to support, and no
// window sets the type.  Only the first start writes it; an installation
// that already has companies keeps what its support set.
void SemearConfiguracaoInstalacaoNova() {
  if (!ExisteTabela(QStringLiteral("config"))) return;
  Conexao->ExecSQL(QStringLiteral("insert into config (con, val) select 'BolPag', '2' "
                                  "where not exists (select 1 from config where con = 'BolPag')"));
}
