// The items-sold listing: 132 columns of text, a line per print row (two
// with colours or sizes), reference and grand totals, table-value totals,
// totals per size and per category.
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <optional>

#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/grade_itens_vendidos.h"
#include "sales/reports/reliteven.h"

namespace {
constexpr int kLarguraIteVen = 132;

QString ChaveVarianteIteVen(const QString& ref, const QString& cor, const QString& tam) {
  return ref.trimmed() + u'|' + cor.trimmed() + u'|' + tam.trimmed();
}

QString NumeroIteVen(const Decimal& v, int largura) { return FormatoNDecimal(v, largura); }

// What a run reads besides its grid, and its running totals.
struct ImpressaoIteVen {
  tRelSof1& r;
  bool cores = false, tamanhos = false, estoque = false, valores = false, tabela = false, marca = false,
       disponivel = false;
  int T = 92;
  QHash<QString, int> variantes;            // reference|colour|size -> product code
  QSet<QString> tamanhosDaReferencia;       // reference|size of some variant
  QHash<int, Decimal> estoques;             // product -> stock at the current location
  QHash<int, Decimal> valoresTabela;        // product -> table value
  QHash<int, QString> marcas;               // product -> brand name
  QHash<QString, QList<int>> colunasTamanho;   // reference -> size columns shown
  QHash<int, QString> categorias;
  Decimal estoqueLinha, estoqueRef, estoqueGeral, quaRef, valRef, quaGeral, valGeral, tabelaTotal;

  int Proxima() const { return r.texto.LinhaAtualTexto + 1; }
  int Coluna() const { return r.texto.ColunaSeguinteTexto; }
  void Mais1(const QString& t) { r.ImprimeTexto(Coluna() + 1, r.texto.LinhaAtualTexto, t); }
  void Mover(int coluna) { r.ImprimeTexto(coluna, r.texto.LinhaAtualTexto, QString()); }
  void Regua(char c) { r.ImprimeTexto(1, Proxima(), QString(kLarguraIteVen, QLatin1Char(c))); }
};

// One query over the references printed: the statements do not grow with
// the rows.  The table value is the price table's when one is given.
void CarregarProdutosIteVen(ImpressaoIteVen& im, const QStringList& referencias, const QString& tabelaPreco) {
  std::vector<std::optional<QString>> refs;
  for (const QString& r : referencias) refs.emplace_back(r);
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral(
      "select m.cod, m.codbar, m.codpad, m.codtam, m.valven, marca.mar, e.estest, t.valven valtab "
      "from mercador m left join marca on marca.cod = m.codmar "
      "left join iteest e on e.codmer = m.cod and e.codest = :est "
      "left join itetabpr t on t.codmer = m.cod and t.codtabpre = :tab "
      "where m.codbar = any(:refs::text[])");
  q.SetParam(QStringLiteral("refs"), VetorTextosPg(refs));
  q.SetParam(QStringLiteral("est"), CodEstoqueAtual);
  q.SetParam(QStringLiteral("tab"), ConverterInteiro(tabelaPreco));
  q.Open();
  const char* valor = tabelaPreco.isEmpty() ? "valven" : "valtab";
  for (; !q.Eof(); q.Next()) {
    const auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)); };
    const int cod = campo("cod")->AsInteger();
    const QString ref = campo("codbar")->AsString();
    im.variantes.insert(ChaveVarianteIteVen(ref, campo("codpad")->AsString(), campo("codtam")->AsString()), cod);
    im.tamanhosDaReferencia.insert(ref.trimmed() + u'|' + campo("codtam")->AsString().trimmed());
    if (!campo("estest")->IsNull()) im.estoques.insert(cod, campo("estest")->AsCurrency());
    if (!campo("mar")->IsNull()) im.marcas.insert(cod, campo("mar")->AsString());
    if (!campo(valor)->IsNull()) im.valoresTabela.insert(cod, campo(valor)->AsCurrency());
  }
}

void CarregarCategoriasIteVen(ImpressaoIteVen& im) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod, cat from categori");
  q.Open();
  for (; !q.Eof(); q.Next())
    im.categorias.insert(q.FieldByName(QStringLiteral("cod"))->AsInteger(), q.FieldByName(QStringLiteral("cat"))->AsString());
}

// The sizes of a reference: a column some row of it fills, of a size that
// exists for the reference.
void CarregarColunasTamanhoIteVen(ImpressaoIteVen& im, const CopiaGrade& g) {
  for (const QStringList& l : g.linhas) {
    QList<int>& colunas = im.colunasTamanho[l[kRefIteVen]];
    for (int c = kTamanhosIteVen; c < g.titulos.size(); ++c)
      if (!l.value(c).trimmed().isEmpty() && !colunas.contains(c) &&
          im.tamanhosDaReferencia.contains(l[kRefIteVen].trimmed() + u'|' + g.titulos[c].trimmed()))
        colunas << c;
  }
  for (QList<int>& colunas : im.colunasTamanho) std::sort(colunas.begin(), colunas.end());
}
}  // namespace

struct trelIteVen::Impressao : ImpressaoIteVen {};

void trelIteVen::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, Pedido() ? qItePed : qIteVen);
  Impressao im{{r}};
  im.cores = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao;
  im.tamanhos = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho;
  im.estoque = cbEst->isChecked(), im.valores = cbVal->isChecked(), im.tabela = cbVisValVen->isChecked();
  im.marca = cbVisMar->isChecked(), im.disponivel = cbEstDis->isChecked();
  im.T = im.tamanhos ? 102 : 92;
  QStringList referencias;
  for (const QStringList& l : sgImp.linhas) referencias << l[kRefIteVen];
  referencias.removeDuplicates();
  CarregarProdutosIteVen(im, referencias, im.valores ? eCodTabPre->Text().trimmed() : QString());
  CarregarCategoriasIteVen(im);
  CarregarColunasTamanhoIteVen(im, sgImp);

  Cabecalho(im);
  const bool variantes = im.cores || im.tamanhos;
  if (!variantes) CabecalhoColunas(im, 0);
  for (int linha = 0; linha < int(sgImp.linhas.size()); ++linha) ImprimirLinha(im, linha);
  ImprimirTotais(im);
  if (im.tamanhos) ImprimirTamanhos(im);
  ImprimirCategorias(im);
  r.finalizar(true);
}

void trelIteVen::Cabecalho(Impressao& im) {
  tRelSof1& r = im.r;
  int l = ImprimirCabecalhoTexto(r, windowTitle(), kLarguraIteVen - 21, kLarguraIteVen - 6);
  r.ImprimeTexto(1, ++l, QString(kLarguraIteVen, u'-'));
  const auto filtro = [&](const char* rotulo, const tEditFind* campo) {
    if (!campo->Text().trimmed().isEmpty())
      r.ImprimeTexto(1, ++l, QString::fromUtf8(rotulo) + campo->Descricao());
  };
  filtro("Categoria..: ", eCodCat);
  filtro("Seção Merc.: ", eCodSecMer);
  if (OpcaoInstalacaoLigada(QStringLiteral("FiltroGeneroEstacao"))) {
    if (!eCodEstMer->Text().trimmed().isEmpty()) r.ImprimeTexto(1, ++l, QStringLiteral("Estação....:") + eCodEstMer->Descricao());
    if (!eCodGenMer->Text().trimmed().isEmpty()) r.ImprimeTexto(1, ++l, QStringLiteral("Gênero.....:") + eCodGenMer->Descricao());
  }
  filtro("Mercadoria.: ", eCodMer);
  filtro("Cliente....: ", eCodCli);
  filtro("Vendedor...: ", eCodVen);
  if (ValidarData(eDatIni->text()))
    r.ImprimeTexto(1, ++l, QStringLiteral("Emissão....: ") + eDatIni->text() + QStringLiteral(" - ") + eDatFin->text());
  if (eDatPreFat->IsValid()) r.ImprimeTexto(1, ++l, QStringLiteral("Prev. Fat..: ") + eDatPreFat->Descricao());
  if (im.estoque && (im.cores || im.tamanhos)) r.ImprimeTexto(90, l, QStringLiteral("V = vendido     E = estoque"));
  r.ImprimeTexto(1, ++l, QString(kLarguraIteVen, u'='));
}

void trelIteVen::CabecalhoColunas(Impressao& im, int linha) {
  tRelSof1& r = im.r;
  im.Regua('-');
  const int l = im.Proxima();
  r.ImprimeTexto(1, l, QStringLiteral("Referencia"));
  r.ImprimeTexto(15, l, QStringLiteral("Mercadoria"));
  if (im.tabela) {
    r.ImprimeTexto(60, l, QStringLiteral("VlrTabela"));
    r.ImprimeTexto(75, l, QStringLiteral("% Dif"));
  } else if (im.tamanhos && linha < int(sgImp.linhas.size())) {
    const QList<int> colunas = im.colunasTamanho.value(sgImp.linhas[linha][kRefIteVen]);
    for (int k = 0; k < colunas.size(); ++k) {
      if (im.Coluna() >= im.T - 6) {
        if (r.texto.PaginaTexto == 1)
          ExibirMensagem(QStringLiteral("Alguns tamanhos não serão impressos"),
                         QStringLiteral("Devido a grande quantidade de tamanhos nesse relatório, algumas quantidades "
                                        "por tamanho não serão exibidas"),
                         4, 1);
        break;
      }
      r.ImprimeTexto(25 + 5 * k, l, sgImp.titulos[colunas[k]].trimmed().rightJustified(5));
    }
  }
  // Every element of a text line goes left to right.
  if (im.marca) r.ImprimeTexto(45, l, QStringLiteral("Marca"));
  im.Mover(im.T);
  if (im.estoque) im.Mais1(QStringLiteral("QtdEstoq"));
  im.Mais1(QStringLiteral("QtdVenda"));
  if (im.disponivel) im.Mais1(QStringLiteral("Estoq.Disp."));
  if (im.valores) {
    im.Mais1(QStringLiteral("  VlrVenda"));
    im.Mais1(QStringLiteral("  VlrTotal"));
  }
}

void trelIteVen::LinhaReferencia(Impressao& im, int linha) {
  const int l = im.Proxima();
  im.r.ImprimeTexto(1, l, sgImp.linhas[linha][kRefIteVen]);
  im.r.ImprimeTexto(15, l, sgImp.linhas[linha][kMerIteVen].left(30));
}

QString trelIteVen::FormatarValorUnitario(const QString& celula) const {
  // "%<largura>.<casas>n"
  const QString corpo = vForValUniVen.mid(1).chopped(1);
  const qsizetype ponto = corpo.indexOf(u'.');
  const int largura = corpo.left(ponto < 0 ? corpo.size() : ponto).toInt();
  const int casas = ponto < 0 ? 2 : qBound(0, corpo.mid(ponto + 1).toInt(), 4);
  const Decimal valor = ConverterMoeda(celula);
  if (casas == 2) return NumeroIteVen(valor, largura);
  return valor.Formatar(casas, true).rightJustified(largura);
}

void trelIteVen::ImprimirLinha(Impressao& im, int linha) {
  tRelSof1& r = im.r;
  const QStringList& row = sgImp.linhas[linha];
  const int ultima = int(sgImp.linhas.size()) - 1;
  const bool variantes = im.cores || im.tamanhos;
  const QString ref = row[kRefIteVen];
  const bool novaReferencia = linha == 0 || sgImp.linhas[linha - 1][kRefIteVen] != ref;
  const bool fimReferencia = linha == ultima || sgImp.linhas[linha + 1][kRefIteVen] != ref;
  const int codigo = row[kCodIteVen].toInt();
  const Decimal quantidade = ConverterMoeda(row[kQuaIteVen]), unitario = ConverterMoeda(row[kValIteVen]);
  const Decimal valor = ConverterMoeda(row[kValComIteVen]);

  // The brand goes on the line of the description: a row that continues
  // its reference has none.
  const bool marca = im.marca && im.marcas.contains(codigo) && (!variantes || novaReferencia);
  if (!variantes) {
    const int l = im.Proxima();
    r.ImprimeTexto(1, l, ref);
    r.ImprimeTexto(15, l, row[kMerIteVen].left(im.T - 16));
  } else if (novaReferencia) {
    CabecalhoColunas(im, linha);
    LinhaReferencia(im, linha);
  }
  if (marca) r.ImprimeTexto(45, r.texto.LinhaAtualTexto, im.marcas.value(codigo));
  if (variantes) {
    const int l = im.Proxima();
    r.ImprimeTexto(im.cores ? 5 : 1, l, im.cores ? row.value(kNomeCorIteVen) : QString());
  }
  if (im.tabela && im.valoresTabela.contains(codigo)) {
    const Decimal tabela = im.valoresTabela.value(codigo);
    r.ImprimeTexto(60, r.texto.LinhaAtualTexto, NumeroIteVen(tabela, 10));
    if (tabela != Decimal())
      r.ImprimeTexto(75, r.texto.LinhaAtualTexto,
                     FormatoF2(static_cast<long double>((unitario * Decimal(100) / tabela - Decimal(100)).Arredondar(2).ParaDouble()))
                         .rightJustified(10));
    im.tabelaTotal += quantidade * tabela;
  }
  Decimal estoqueTomado;
  if (im.tamanhos) {
    const QList<int> colunas = im.colunasTamanho.value(ref);
    const int l = r.texto.LinhaAtualTexto;
    if (im.estoque) r.ImprimeTexto(25, l, QStringLiteral("V"));
    int limite = 0;   // the sizes that fit before the totals column
    for (; limite < colunas.size() && im.Coluna() < im.T; ++limite)
      if (!row.value(colunas[limite]).isEmpty()) r.ImprimeTexto(25 + 5 * limite, l, row.value(colunas[limite]));
    const int le = im.estoque ? im.Proxima() : l;
    if (im.estoque) r.ImprimeTexto(25, le, QStringLiteral("E"));
    for (int k = 0; k < limite && im.Coluna() < im.T; ++k) {
      if (row.value(colunas[k]).trimmed().isEmpty()) continue;
      const auto v = im.variantes.constFind(ChaveVarianteIteVen(ref, row[kCorIteVen], sgImp.titulos[colunas[k]]));
      if (v == im.variantes.cend() || !im.estoques.contains(*v)) continue;
      const Decimal e = im.estoques.value(*v);
      if (im.estoque) r.ImprimeTexto(25 + 5 * k, le, QString::asprintf("%6.0f", e.Arredondar(0).ParaDouble()));
      estoqueTomado += e;
    }
    // The available stock of a row with sizes: its stock over its sizes.
    if (im.estoque) im.estoqueLinha = estoqueTomado;
  } else {
    const auto v = im.variantes.constFind(ChaveVarianteIteVen(ref, row[kCorIteVen], QString()));
    if (v != im.variantes.cend()) im.estoqueLinha = estoqueTomado = im.estoques.value(*v);
  }
  im.Mover(im.T);
  if (im.estoque) {
    im.Mais1(NumeroIteVen(im.estoqueLinha, 8));
  }
  im.estoqueRef += im.estoqueLinha;
  im.estoqueLinha = Decimal();
  im.Mais1(NumeroIteVen(quantidade, 8));
  if (im.valores) {
    im.Mais1(FormatarValorUnitario(row[kValIteVen]));
    im.Mais1(NumeroIteVen(valor, 10));
  }
  if (im.disponivel) im.Mais1(NumeroIteVen(estoqueTomado - quantidade, 8));
  im.quaRef += quantidade, im.valRef += valor, im.quaGeral += quantidade, im.valGeral += valor;

  if (im.cores && fimReferencia) {
    r.ImprimeTexto(1, im.Proxima(), QStringLiteral("Totais da Ref.:"));
    im.Mover(im.T);
    if (im.tamanhos && im.estoque) im.Mais1(NumeroIteVen(im.estoqueRef, 8));
    im.estoqueGeral += im.estoqueRef;
    r.ImprimeTexto(im.Coluna() - 1, r.texto.LinhaAtualTexto, NumeroIteVen(im.quaRef, 10));
    if (!im.disponivel) r.ImprimeTexto(im.Coluna() + 12, r.texto.LinhaAtualTexto, NumeroIteVen(im.valRef, 10));
    im.Regua('-');
    im.estoqueRef = im.quaRef = im.valRef = Decimal();
  } else if (!im.cores) {
    im.estoqueGeral += im.estoqueRef;
    im.estoqueRef = Decimal();
  }
  if (variantes && linha < ultima && fimReferencia) r.texto.LinhaAtualTexto += 1;

  if (r.texto.EjetarPagina && linha < ultima) {
    r.EjectTexto();
    Cabecalho(im);
    if (!variantes) {
      CabecalhoColunas(im, linha + 1);
    } else if (!fimReferencia) {
      CabecalhoColunas(im, linha + 1);
      LinhaReferencia(im, linha + 1);
    }
  }
}

void trelIteVen::ImprimirTotais(Impressao& im) {
  tRelSof1& r = im.r;
  r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 2, QStringLiteral("Totais:"));
  im.Mover(im.T);
  if (im.estoque) im.Mais1(NumeroIteVen(im.estoqueGeral, 8));
  r.ImprimeTexto(im.Coluna() - 1, r.texto.LinhaAtualTexto, NumeroIteVen(im.quaGeral, 10));
  r.ImprimeTexto(im.Coluna() + 12, r.texto.LinhaAtualTexto, NumeroIteVen(im.valGeral, 10));
  if (!im.tabela) return;
  im.Regua('-');
  r.ImprimeTexto(1, im.Proxima(), QStringLiteral("Total Tabela Cheia..: ") + NumeroIteVen(im.tabelaTotal, 13));
  r.ImprimeTexto(1, im.Proxima(), QStringLiteral("Total Valor Tabela..: ") + NumeroIteVen(im.valGeral, 13));
  if (im.tabelaTotal != Decimal())
    r.ImprimeTexto(1, im.Proxima(),
                   QStringLiteral("% Diferença.........: ") +
                       TextoItensVendidos(ArredondarValor(im.valGeral * Decimal(100) / im.tabelaTotal - Decimal(100))));
  im.Regua('-');
}

// Pairs of lines: the sizes' labels, then what was sold of each.
void trelIteVen::ImprimirTamanhos(Impressao& im) {
  tRelSof1& r = im.r;
  if (!r.SeCabe(6)) {
    r.EjectTexto();
    Cabecalho(im);
  }
  r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 2, QStringLiteral("Total vendido por tamanho"));
  int coluna = kTamanhosIteVen;
  while (coluna < sgImp.titulos.size()) {
    r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 2, QString());
    const int inicio = coluna;
    while (coluna < sgImp.titulos.size() && im.Coluna() <= 130) im.Mais1(sgImp.titulos[coluna++].trimmed().rightJustified(5));
    r.ImprimeTexto(1, im.Proxima(), QString());
    for (int c = inicio; c < coluna; ++c) {
      Decimal soma;
      for (const QStringList& l : sgImp.linhas) soma += ConverterMoeda(l.value(c));
      im.Mais1(QString::number(soma.Arredondar(0).ParaDouble(), 'f', 0).rightJustified(5));
    }
  }
}

void trelIteVen::ImprimirCategorias(Impressao& im) {
  if (LisDadCat.isEmpty() || LisDadCat.first().cod.isEmpty()) return;
  tRelSof1& r = im.r;
  im.Regua('-');
  r.ImprimeTexto(1, im.Proxima(), QStringLiteral("Totais por Categoria"));
  const int l = im.Proxima();
  r.ImprimeTexto(1, l, QStringLiteral("Categoria"));
  r.ImprimeTexto(28, l, QStringLiteral("Quantidade"));
  r.ImprimeTexto(60, l, QStringLiteral("  Valor Total"));
  im.Regua('-');
  for (const tTotCat& t : LisDadCat) {
    if (r.texto.EjetarPagina) {
      r.EjectTexto();
      Cabecalho(im);
    }
    const int lc = im.Proxima();
    r.ImprimeTexto(1, lc, t.cod);
    r.ImprimeTexto(5, lc, im.categorias.value(ConverterInteiro(t.cod)).left(20));
    r.ImprimeTexto(31, lc, NumeroIteVen(t.QuaCat, 7));
    if (im.valores) r.ImprimeTexto(60, lc, NumeroIteVen(t.ValComCat, 13));
  }
}
