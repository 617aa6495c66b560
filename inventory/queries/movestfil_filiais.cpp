#include "inventory/queries/movestfil_filiais.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include "business/filial_site.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/producao_instalada.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {

const QString kArquivoFiliais = QStringLiteral("\\ini\\ip.ini");

// The rows "colour, size, stock" of a statement, as the branch's.
std::vector<EstoqueFilial> LinhasEstoque(const QString& filial, const ResultadoPg& r) {
  std::vector<EstoqueFilial> linhas;
  for (int l = 0; l < r.Linhas(); ++l) {
    const QString cor = TextoEm(r, l, 0);
    linhas.push_back({filial, cor.isEmpty() ? QStringLiteral("SEM COR") : cor, TextoEm(r, l, 1), DecimalEm(r, l, 2)});
  }
  return linhas;
}

std::vector<EstoqueFilial> EstoqueDoLocal(const QString& filial, const QString& referencia, int local) {
  return LinhasEstoque(
      filial, ExecutarMeu(QStringLiteral("select padmer.padmer, mercador.codtam, iteest.estest from iteest "
                                         "left join mercador on mercador.cod = iteest.codmer "
                                         "left join padmer on padmer.cod = mercador.codpad "
                                         "where mercador.codbar = $1 and iteest.codest = $2"),
                          {referencia, local}));
}

std::vector<EstoqueFilial> EstoqueLocalAtual(const QString& filial, const QString& referencia) {
  return LinhasEstoque(
      filial, ExecutarMeu(QStringLiteral("select padmer.padmer, mercador.codtam, iteest.estest from mercador "
                                         "left join padmer on padmer.cod = mercador.codpad "
                                         "left join iteest on iteest.codmer = mercador.cod and iteest.codest = $2 "
                                         "where mercador.codbar = $1"),
                          {referencia, CodEstoqueAtual}));
}

std::vector<EstoqueFilial> EstoqueDaTabela(const QString& filial, const QString& fonte, const QString& referencia) {
  const QString tabela = TabelaEstoqueDaFonte(fonte);
  if (tabela.isEmpty()) return {};
  const QString nome = QLatin1Char('"') + tabela + QLatin1Char('"');
  return LinhasEstoque(filial, ExecutarMeu(QStringLiteral("select padmer.padmer, mercador.codtam, t.estest from %1 t "
                                                          "left join mercador on mercador.cod = t.codmer "
                                                          "left join padmer on padmer.cod = mercador.codpad "
                                                          "where mercador.codbar = $1")
                                               .arg(nome),
                                           {referencia}));
}

// One row per asked code, its colour and size from this database's
// variants and its stock from the branch's database.
std::vector<EstoqueFilial> EstoqueSegundoBanco(const LinhaFilial& linha, const QString& referencia,
                                               const QList<int>& codigos) {
  const ResultadoPg variantes = ExecutarMeu(QStringLiteral("select mercador.cod, padmer.padmer, mercador.codtam "
                                                           "from mercador left join padmer on padmer.cod = mercador.codpad "
                                                           "where mercador.codbar = $1"),
                                            {referencia});
  std::vector<EstoqueFilial> linhas;
  for (int codigo : codigos) {
    QString cor, tam;
    for (int l = 0; l < variantes.Linhas(); ++l)
      if (InteiroEm(variantes, l, 0) == codigo) cor = TextoEm(variantes, l, 1), tam = TextoEm(variantes, l, 2);
    linhas.push_back({linha.nome, cor.isEmpty() ? QStringLiteral("SEM COR") : cor, tam,
                      PegaEstoqueFilial(linha.nome, linha.fonte, codigo)});
  }
  return linhas;
}

}  // namespace

FonteFilial TipoFonteFilial(const QString& fonte) {
  if (fonte.startsWith(QLatin1String("estoque"), Qt::CaseInsensitive)) return FonteFilial::TabelaEstoque;
  if (fonte.startsWith(QLatin1String("mercador"), Qt::CaseInsensitive)) return FonteFilial::LocalAtual;
  if (fonte.contains(u'\\')) return FonteFilial::SegundoBanco;
  if (fonte.contains(u'.')) return FonteFilial::Rede;
  if (VerificarNumero(fonte)) return FonteFilial::Local;
  return FonteFilial::Nenhuma;
}

std::vector<LinhaFilial> LinhasFiliais(const QString& texto) {
  std::vector<LinhaFilial> linhas;
  for (const QString& bruta : texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
    const qsizetype igual = bruta.indexOf(u'=');
    if (igual < 0) continue;
    const QString nome = bruta.left(igual).trimmed();
    QString fonte = bruta.mid(igual + 1).trimmed();
    for (const LinhaFilial& anterior : linhas)
      if (anterior.nome == nome) {
        fonte = anterior.fonte;
        break;
      }
    linhas.push_back({nome, fonte});
  }
  return linhas;
}

QString LerArquivoFiliais() {
  QFile f(ResolverCaminho(kArquivoFiliais));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  return Cp1252::Decodificar(bytes);
}

void GravarArquivoFiliais(const QString& texto) {
  const QString caminho = ResolverCaminho(kArquivoFiliais);
  QSaveFile f(caminho);
  const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    throw EArquivo(QStringLiteral("Não foi possível gravar ") + caminho + QStringLiteral(": ") + f.errorString(),
                   caminho);
}

QString TabelaEstoqueDaFonte(const QString& fonte) {
  static const QRegularExpression nome(QStringLiteral("^estoque[a-z0-9_]*$"));
  const QString tabela = fonte.trimmed().toLower();
  return nome.match(tabela).hasMatch() && ExisteTabela(tabela) ? tabela : QString();
}

std::vector<EstoqueFilial> LerEstoqueFilial(const LinhaFilial& linha, const QString& referencia,
                                            const QList<int>& codigos) {
  switch (TipoFonteFilial(linha.fonte)) {
    case FonteFilial::TabelaEstoque: return EstoqueDaTabela(linha.nome, linha.fonte, referencia);
    case FonteFilial::LocalAtual: return EstoqueLocalAtual(linha.nome, referencia);
    case FonteFilial::SegundoBanco: return EstoqueSegundoBanco(linha, referencia, codigos);
    case FonteFilial::Local: return EstoqueDoLocal(linha.nome, referencia, ConverterInteiro(linha.fonte));
    case FonteFilial::Rede:
    case FonteFilial::Nenhuma: break;
  }
  return {};
}

std::vector<VendaFilial> LerVendasFiliais(const QString& referencia, const QDate& inicial, const QDate& final) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select categori.cat, padmer.padmer, mercador.codtam, sum(itepedsa.quaven) from itepedsa "
                     "join pedsai on pedsai.cod = itepedsa.codped "
                     "join mercador on mercador.cod = itepedsa.codmer "
                     "left join padmer on padmer.cod = mercador.codpad "
                     "left join categori on categori.cod = pedsai.codcat "
                     "where mercador.codbar = $1 and pedsai.dat between $2 and $3 "
                     "group by categori.cat, padmer.padmer, mercador.codtam"),
      {referencia, inicial, final});
  std::vector<VendaFilial> vendas;
  for (int l = 0; l < r.Linhas(); ++l)
    vendas.push_back({TextoEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 2), DecimalEm(r, l, 3)});
  return vendas;
}

Decimal QuantidadeEmProducao(const std::vector<MovimentoProducao>& linhas, const QString& tam) {
  Decimal total;
  Decimal iniciado, finalizado;
  bool emCorrida = false;
  int pedido = 0;
  const auto fechar = [&] {
    if (emCorrida && iniciado >= finalizado) total += iniciado - finalizado;
    iniciado = finalizado = Decimal();
  };
  for (const MovimentoProducao& m : linhas) {
    if (m.tam.compare(tam, Qt::CaseInsensitive) != 0) continue;
    if (!emCorrida || m.pedido != pedido) {
      fechar();
      emCorrida = true, pedido = m.pedido;
    }
    if (m.situacao == 0) iniciado += m.qua;
    if (m.situacao == 2) finalizado += m.qua;
  }
  fechar();
  return total;
}

std::vector<MovimentoProducao> LerMovimentosProducao(const QString& referencia) {
  if (!ProducaoInstalada()) return {};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select mercador.codtam, transfer.codpedpro, transfer.sitdes, sum(itetra.qua) from itetra "
                     "join transfer on transfer.cod = itetra.codtra "
                     "join mercador on mercador.cod = itetra.codmer "
                     "where mercador.codbar = $1 and transfer.sitdes in (0, 2) "
                     "group by itetra.codmer, mercador.codtam, transfer.codpedpro, transfer.sitdes "
                     "order by itetra.codmer, transfer.codpedpro, transfer.sitdes"),
      {referencia});
  std::vector<MovimentoProducao> linhas;
  for (int l = 0; l < r.Linhas(); ++l)
    linhas.push_back({TextoEm(r, l, 0), InteiroEm(r, l, 1), InteiroEm(r, l, 2), DecimalEm(r, l, 3)});
  return linhas;
}
