// The IBPT table of approximate tax burdens (NcmNbs, \NcmNbs.txt).
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/texto/aparar.h"
#include "foundation/ui/progresso_texto.h"
#include "shell/carga_arquivo.h"
#include "shell/tabelas_referencia.h"

namespace {
const QString ArquivoNcm = QStringLiteral("\\NcmNbs.txt");
const QString ChaveVersaoNcm = QStringLiteral("VerTabInsBraPlaTri");
constexpr int kColunasNcm = 6;
// Rows per insert statement (6 bound values each, well under the server's
// limit of 65,535 parameters).
constexpr int kLinhasPorInsercaoNcm = 1000;
// The status label shows every so many codes: painting it for each of the
// table's tens of thousands of lines would cost more than the load.
constexpr int kPassoStatusNcm = 250;

// The first item missing from a line, in the order the file gives them;
// empty when the line can be loaded (description and Ex may be empty).
QString ItemFaltanteNcm(const QStringList& itens) {
  if (itens.value(0).isEmpty()) return QStringLiteral("O código de NCM/NBS não foi informado no arquivo.");
  if (itens.value(2).isEmpty()) return QStringLiteral("O código da tabela não foi informado no arquivo.");
  if (itens.value(4).isEmpty()) return QStringLiteral("A alíquota Nacional não foi informada no arquivo.");
  if (itens.value(5).isEmpty()) return QStringLiteral("A alíquota de Importação não foi informada no arquivo.");
  return {};
}

// The values of the file's rows in order (six per row), the first line of
// each code only; every line that lacks an item is reported and left out.
std::vector<Valor> LerLinhasNcm(const QStringList& linhas, int tamanhoEx) {
  std::vector<Valor> valores;
  QSet<QString> codigos;
  for (qsizetype n = 1; n < linhas.size(); ++n) {
    const QStringList itens = linhas[n].split(QLatin1Char(';'));
    if (n == 1 || n % kPassoStatusNcm == 0) StatusCarga(QStringLiteral("Importanto ncm: ") + itens.value(0));
    const QString falta = ItemFaltanteNcm(itens);
    if (!falta.isEmpty()) {
      AvisarLinhaCarga(QStringLiteral("Erro na importação da tabela IBPT"), falta);
      continue;
    }
    // The key column compares codes without their blanks at the end.
    const QString chave = RemoverEspacosDireita(itens[0]);
    if (codigos.contains(chave)) continue;
    codigos.insert(chave);
    const QString ex = tamanhoEx > 0 ? itens.value(1).left(tamanhoEx) : itens.value(1);
    for (const QString& v : {itens[0], ex, itens[2], itens.value(3), itens[4], itens[5]}) valores.push_back(v);
  }
  return valores;
}

QString InsercaoNcm(int linhas) {
  QString sql = QStringLiteral("insert into ncmnbs (cod, ex, tab, des, alinac, aliimp) values ");
  for (int i = 0; i < linhas; ++i) {
    if (i > 0) sql += QLatin1Char(',');
    const int b = i * kColunasNcm;
    sql += QStringLiteral("($%1, $%2, $%3, $%4, $%5, $%6)")
               .arg(b + 1).arg(b + 2).arg(b + 3).arg(b + 4).arg(b + 5).arg(b + 6);
  }
  return sql;
}

void InserirLinhasNcm(const std::vector<Valor>& valores) {
  const int quantidade = static_cast<int>(valores.size()) / kColunasNcm;
  const QString cheia = InsercaoNcm(kLinhasPorInsercaoNcm);
  for (int inicio = 0; inicio < quantidade; inicio += kLinhasPorInsercaoNcm) {
    const int n = std::min(kLinhasPorInsercaoNcm, quantidade - inicio);
    const auto primeiro = valores.begin() + static_cast<std::ptrdiff_t>(inicio) * kColunasNcm;
    ExecutarPg(*Conexao, n == kLinhasPorInsercaoNcm ? cheia : InsercaoNcm(n),
               std::vector<Valor>(primeiro, primeiro + static_cast<std::ptrdiff_t>(n) * kColunasNcm));
  }
}

// ABCDEFGH as ABCD.EF.GH, for the eight-character codes not yet written so.
QString NcmComPontos(const QString& coluna) {
  const QString c = QStringLiteral("rtrim(") + coluna + QLatin1Char(')');
  return QStringLiteral("substr(%1, 1, 4) || '.' || substr(%1, 5, 2) || '.' || substr(%1, 7, 2)").arg(c);
}

void FormatarCodigosNcm() {
  Conexao->ExecSQL(QStringLiteral("update ncmnbs set cod = ") + NcmComPontos(QStringLiteral("cod")) +
                   QStringLiteral(" where tab = 0 and length(rtrim(cod)) = 8 and strpos(cod, '.') = 0"));
}

// Products whose NCM has exactly eight characters and no point.
void FormatarNcmProdutos() {
  if (!ExisteColuna(QStringLiteral("mercador"), QStringLiteral("ncm"))) return;
  Conexao->ExecSQL(QStringLiteral("update mercador set ncm = ") + NcmComPontos(QStringLiteral("ncm")) +
                   QStringLiteral(" where ncm not like '%.%' and ncm is not null and length(rtrim(ncm)) = 8"));
}

// The seventh item of the header line.
QString VersaoArquivoNcm(const QStringList& linhas) {
  return linhas.isEmpty() ? QString() : linhas.first().split(QLatin1Char(';')).value(6);
}

void SubstituirTabelaNcm(const QStringList& linhas, const QString& versao, const QString& versaoGravada) {
  const std::vector<Valor> valores =
      LerLinhasNcm(linhas, TamanhoColunaCarga(QStringLiteral("ncmnbs"), QStringLiteral("ex")));
  TransacaoGuarda transacao;
  Conexao->ExecSQL(QStringLiteral("delete from ncmnbs"));
  InserirLinhasNcm(valores);
  FormatarCodigosNcm();
  FormatarNcmProdutos();
  if (versao != versaoGravada) GravarTabelaConfig(ChaveVersaoNcm, versao);
  transacao.Confirmar();
}

bool TabelaNcmTemLinhas() {
  return ExecutarPg(*Conexao, QStringLiteral("select 1 from ncmnbs limit 1")).Linhas() > 0;
}
}  // namespace

void ImportarNcmNbs() {
  StatusCarga(QStringLiteral("Verificando NCM"));
  if (!ExisteTabela(QStringLiteral("NcmNbs"))) return;
  const bool temLinhas = TabelaNcmTemLinhas();
  if (!temLinhas) BaixarArquivoCarga(QStringLiteral("NcmNbs.txt"), RotuloDownload(RotuloStatusCarga()));
  const QString versaoGravada = LerTabelaConfig(ChaveVersaoNcm, QString());
  const QString arquivo = ResolverCaminho(ArquivoNcm);
  if (!QFile::exists(arquivo)) return;
  const QStringList linhas = LinhasArquivoCarga(ArquivoNcm);
  const QString versao = VersaoArquivoNcm(linhas);
  if (versao != versaoGravada || !temLinhas) SubstituirTabelaNcm(linhas, versao, versaoGravada);
  QFile::remove(arquivo);
}
