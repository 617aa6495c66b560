#include "production/orders/transfers/impressao_transferencia.h"

#include <QFile>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTableWidget>
#include <algorithm>
#include <memory>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/quebrar.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_documento.h"
#include "sales/order/itementry/formato_item.h"

namespace {

constexpr int kColTamanhosTra = 30;
constexpr int kLarguraSemSilaba = 10000;
const QString kQuantidade = QStringLiteral("%10.4f");

bool GradeTamanhosLigada() { return OpcaoInstalacaoLigada(QStringLiteral("ImprimirGradeTamanhosTransferencia")); }

// The print grid: the item grid itself or its size pivot, sorted by
// reference and then colour code.
void MontarGradeImpressao(const DadosImpressaoTransferencia& d, bool tamanhos) {
  QTableWidget* g = d.trabalho;
  if (tamanhos) {
    const std::vector<Decimal> valores =
        d.membro ? LerValoresInteirosDoc(*d.membro, d.itens).valores : std::vector<Decimal>();
    GerarGradeTamanhosValoresInteiros(d.itens, valores, {}, g, false, 3, 16, kColTamanhosTra, 15, 6, 7, -1, 8, -1);
    if (g->columnCount() < kColTamanhosTra) g->setColumnCount(kColTamanhosTra);
  } else {
    g->clear();
    g->setColumnCount(d.itens->columnCount());
    g->setRowCount(d.itens->rowCount());
    for (int c = 0; c < d.itens->columnCount(); ++c) DefinirTitulo(g, c, Titulo(d.itens, c));
    for (int l = 0; l < d.itens->rowCount(); ++l)
      for (int c = 0; c < d.itens->columnCount(); ++c) DefinirCelula(g, l, c, Celula(d.itens, l, c));
  }
  std::vector<QStringList> linhas;
  for (int l = 0; l < g->rowCount(); ++l) {
    QStringList linha;
    for (int c = 0; c < g->columnCount(); ++c) linha << Celula(g, l, c);
    linhas.push_back(linha);
  }
  std::stable_sort(linhas.begin(), linhas.end(), [](const QStringList& a, const QStringList& b) {
    const auto chave = [](const QStringList& x) {
      return std::make_pair(x.value(3).trimmed(), x.value(16).trimmed());
    };
    return chave(a) < chave(b);
  });
  for (int l = 0; l < int(linhas.size()); ++l)
    for (int c = 0; c < g->columnCount(); ++c) DefinirCelula(g, l, c, linhas[l].value(c));
}

QString TitulosTamanhosTra(const QTableWidget* g, bool tamanhos) {
  QString s;
  if (tamanhos)
    for (int c = kColTamanhosTra; c < g->columnCount(); ++c) s += Titulo(g, c).trimmed().rightJustified(5);
  return s;
}

QString QuantidadesTamanhosTra(const QTableWidget* g, int l, bool tamanhos) {
  QString s;
  if (tamanhos)
    for (int c = kColTamanhosTra; c < g->columnCount(); ++c) {
      const long long q = qRound64(ConverterReal(Celula(g, l, c)));
      s += (q == 0 ? QString() : QString::number(q)).rightJustified(5);
    }
  return s;
}

// The order and its customer, open only when found.
struct PedidoTransferencia {
  std::unique_ptr<Consulta> pedido, cliente;
};

std::unique_ptr<Consulta> ConsultaAberta(const QString& sql, const QString& param, const QVariant& valor) {
  auto q = std::make_unique<Consulta>();
  q->SQL = QStringList{sql};
  q->SetParam(param, valor);
  q->Open();
  if (q->IsEmpty()) q->Close();
  return q;
}

PedidoTransferencia LerPedido(TDataSet* p) {
  PedidoTransferencia r;
  r.pedido = std::make_unique<Consulta>();
  r.cliente = std::make_unique<Consulta>();
  if (p->FieldByName(QStringLiteral("CodPedSai"))->IsNull()) return r;
  // The order table is the production source's; its name is one of two, never typed.
  const bool pedsai = LerTabelaConfig(QStringLiteral("OriPro"), QStringLiteral("pedido")) == QLatin1String("pedsai");
  r.pedido = ConsultaAberta(pedsai ? QStringLiteral("select * from pedsai where cod = :cod")
                                   : QStringLiteral("select * from ped where cod = :cod"),
                            QStringLiteral("cod"), p->FieldByName(QStringLiteral("CodPedSai"))->AsInteger());
  if (r.pedido->Active())
    r.cliente = ConsultaAberta(QStringLiteral("select * from cliente where cod = :cod"), QStringLiteral("cod"),
                               r.pedido->FieldByName(QStringLiteral("CodCli"))->AsInteger());
  return r;
}

// The description cut into lines of the layout's width.
QStringList LinhasDescricao(QString resto, int largura) {
  QStringList linhas;
  while (!resto.isEmpty()) {
    QString linha;
    QString* destino[] = {&linha};
    QuebrarTexto(resto, destino, 1, QString(), &largura);
    if (linha.isEmpty()) linha = resto.left(largura);
    resto = resto.mid(linha.size());
    while (resto.startsWith(u'\r') || resto.startsWith(u'\n')) resto.remove(0, 1);
    linhas << linha;
  }
  return linhas;
}

void ImprimirAcessorios(tRelSof1& m, int codItePedPro, const QString& quantidade) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select mercador.codbar, mercador.mer, mercador.uni, iteped.qua "
                                                   "from iteped left join mercador on mercador.cod = iteped.codmer "
                                                   "where iteped.coditeped = $1 order by iteped.cod"),
                                    {codItePedPro});
  if (r.Linhas() == 0) return;
  m.ImpArray({"CodOpePro", "OpePro"}, {QString(), QStringLiteral("ACESSORIOS")}, m.pNiv2);
  const Decimal qtd = ConverterMoeda(quantidade);
  for (int l = 0; l < r.Linhas(); ++l)
    m.ImpArray({"codbar", "mer", "uni", "qua"},
               {TextoEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 2), FormatarValorItem(kQuantidade, DecimalEm(r, l, 3) * qtd)},
               m.pNiv3);
}

const char* const kComposicao =
    "select ms.codbar, ms.mer, ms.uni, c.qua from %1 c join mercador mm on mm.cod = c.codmermas "
    "left join mercador ms on ms.cod = c.codmersla left join opepro on opepro.cod = c.codopepromer "
    "where mm.codbar = $1 and opepro.cod = $2 %2";

void ImprimirMateriais(tRelSof1& m, const ResultadoPg& r, const Decimal& multiplicador, const QString& tam = {}) {
  for (int l = 0; l < r.Linhas(); ++l) {
    QStringList nomes{"codbar", "mer", "uni", "qua"};
    QStringList valores{TextoEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 2),
                        FormatarValorItem(kQuantidade, DecimalEm(r, l, 3) * multiplicador)};
    if (!tam.isNull()) nomes.prepend("tam"), valores.prepend(tam);
    m.ImpArray(nomes, valores, m.pNiv3);
  }
}

void ImprimirOperacoes(tRelSof1& m, const QTableWidget* g, int l, bool tamanhos) {
  const QString ref = Celula(g, l, 3).trimmed();
  const ResultadoPg ops = ExecutarMeu(
      QStringLiteral("select opepro.cod, opepro.opepro, opeprome.cod from mercador "
                     "join opeprome on opeprome.codmerpro = mercador.cod left join opepro on opepro.cod = opeprome.codopepro "
                     "where mercador.codbar = $1 order by opepro.ord, opepro.cod"),
      {ref});
  const bool porReferencia = OpcaoInstalacaoLigada(QStringLiteral("OrdenarMateriaisPorReferencia"));
  for (int o = 0; o < ops.Linhas(); ++o) {
    const int codOpe = InteiroEm(ops, o, 0);
    m.ImpArray({"CodOpePro", "OpePro"}, {TextoEm(ops, o, 0), TextoEm(ops, o, 1)}, m.pNiv2);
    if (tamanhos)
      for (int c = kColTamanhosTra; c < g->columnCount(); ++c) {
        const long long pecas = qRound64(ConverterReal(Celula(g, l, c)));
        if (pecas <= 0) continue;
        const QString tam = Titulo(g, c).trimmed();
        ImprimirMateriais(m,
                          ExecutarMeu(QString::fromLatin1(kComposicao)
                                          .arg(QStringLiteral("commertam"), QStringLiteral("and mm.codtam = $3 order by c.cod")),
                                      {ref, codOpe, tam}),
                          Decimal(pecas), tam);
      }
    ImprimirMateriais(m,
                      ExecutarMeu(QString::fromLatin1(kComposicao)
                                      .arg(QStringLiteral("commer"), porReferencia ? QStringLiteral("order by ms.codbar, c.cod")
                                                                                   : QStringLiteral("order by c.cod")),
                                  {ref, codOpe}),
                      ConverterMoeda(Celula(g, l, 6)));
    const ResultadoPg det = ExecutarMeu(
        QStringLiteral("select cod, detope from detope where codopepromer = $1 order by cod"), {InteiroEm(ops, o, 2)});
    for (int d = 0; d < det.Linhas(); ++d)
      m.ImpArray({"CodDetOpe", "DetOpe"}, {TextoEm(det, d, 0), TextoEm(det, d, 1)}, m.pNiv3);
  }
}

// The section of the reference; the previous one stays when it has none.
void LerSecao(const QString& ref, QString& cod, QString& nome) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select s.cod, s.secmer from mercador m join secmer s on s.cod = m.codsecmer "
                                                   "where m.codbar = $1 order by m.cod limit 1"),
                                    {ref});
  if (r.Linhas()) cod = TextoEm(r, 0, 0), nome = TextoEm(r, 0, 1);
}

int CodItePedPro(const QString& codIteTra) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coditepedpro from itetra where cod = $1"), {ConverterInteiro(codIteTra)});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}

}  // namespace

int LarguraDescricaoTransferencia(const TIni& layout) {
  for (const QString& secao : layout.ReadSections()) {
    const QString legenda = layout.ReadString(secao, QStringLiteral("Caption")).toUpper();
    const int silaba = legenda.indexOf(QLatin1String("SILABA"));
    if (!legenda.startsWith(QLatin1String("<<DES")) || silaba < 0) continue;
    const int inicio = silaba + 7;
    const int fim = legenda.indexOf(u',', inicio);
    return ConverterInteiro(legenda.mid(inicio, fim < 0 ? -1 : fim - inicio).trimmed());
  }
  return kLarguraSemSilaba;
}

void ImprimirDocumentoTransferencia(tRelSof1& m, const DadosImpressaoTransferencia& d, bool visualizar, bool primeira) {
  const bool tamanhos = GradeTamanhosLigada();
  MontarGradeImpressao(d, tamanhos);
  const QTableWidget* g = d.trabalho;
  const PedidoTransferencia pedido = LerPedido(d.cabecalho);
  const QString titulos = TitulosTamanhosTra(g, tamanhos);
  if (primeira)
    m.ImprimeCabecalho(visualizar, {d.cabecalho, pedido.cliente.get(), pedido.pedido.get()}, {QStringLiteral("Tamanhos")},
                       {titulos});
  else
    m.ImpArray({QStringLiteral("Tamanhos")}, {titulos}, m.pIniRel);
  const int largura = std::max(1, LarguraDescricaoTransferencia(m.Layout()));
  const bool comPedido = !d.cabecalho->FieldByName(QStringLiteral("CodPedSai"))->IsNull();
  QString codSec, secao, anterior = g->rowCount() ? Celula(g, 0, 3).trimmed() : QString();
  for (int l = 0; l < g->rowCount(); ++l) {
    const auto c = [&](int coluna) { return Celula(g, l, coluna); };
    const QString ref = c(3).trimmed();
    const int cr = c(4).indexOf(u'\r');
    const QString nome = cr < 0 ? c(4) : c(4).left(cr);
    QString descricao = cr < 0 ? QString() : c(4).mid(cr + 1);
    while (descricao.startsWith(u'\n')) descricao.remove(0, 1);
    if (ref != anterior) {
      m.ImpArray({}, {}, m.pNiv1);
      m.ImpArray({}, {}, m.pNiv1);
      anterior = ref;
    }
    LerSecao(ref, codSec, secao);
    m.ImpArray({"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus", "ValTotCus", "PesLiq",
                "PesBru", "CodPad", "Pad", "Tam", "tamanhos", "CodSecMer", "SecMer"},
               {c(3), nome, descricao, c(5), c(6), c(7), c(8), c(9), c(10), c(11), c(13), c(14), c(16), c(17), c(15),
                QuantidadesTamanhosTra(g, l, tamanhos), codSec, secao},
               m.pNiv1);
    for (const QString& linha : LinhasDescricao(descricao, largura)) m.ImpArray({"Des"}, {linha}, m.pNiv2);
    if (comPedido)
      if (const int item = CodItePedPro(c(0))) ImprimirAcessorios(m, item, c(6));
    ImprimirOperacoes(m, g, l, tamanhos);
  }
  m.ImpArray({QStringLiteral("TotQua"), QStringLiteral("ValBru")},
             {FormatarValorItem(QStringLiteral("%13n"), ConverterMoeda(Celula(d.totais, 0, 6))),
              FormatarValorItem(QStringLiteral("%13n"), ConverterMoeda(Celula(d.totais, 0, 8)))},
             m.pFinRel);
  DesenharFotosTransferencia(m, d.cabecalho->FieldByName(QStringLiteral("Cod"))->AsInteger(), d.dpiTela);
  m.ImpArray({}, {}, m.pRodPag);
}

std::vector<QPointF> PosicoesFotosTransferencia(int quantas, int esquerda, int topo, int altura, int largura) {
  constexpr int kFotosPorLinha = 4;
  std::vector<QPointF> r;
  double x = esquerda, y = topo;
  for (int i = 0; i < quantas; ++i) {
    r.emplace_back(x + 5, y);
    x += altura + 5;
    if ((i + 1) % kFotosPorLinha == 0) {
      x = esquerda;
      y += largura + 15;
    }
  }
  return r;
}

void DesenharFotosTransferencia(tRelSof1& m, int codTra, double dpiTela) {
  QPainter* saida = m.saida;
  if (!saida || m.SaidaTextual()) return;
  double fx = 1, fy = 1;
  if (!m.ciVisualizar && saida->device() && dpiTela > 0) {
    fx = saida->device()->logicalDpiX() / dpiTela;
    fy = saida->device()->logicalDpiY() / dpiTela;
  }
  const TIni& layout = m.Layout();
  const QString secao = QStringLiteral("Image_001");
  const int esquerda = layout.ReadInteger(secao, QStringLiteral("Left"), 0);
  const int topo = layout.ReadInteger(secao, QStringLiteral("Top"), 0);
  const int altura = layout.ReadInteger(secao, QStringLiteral("Height"), 150);
  const int largura = layout.ReadInteger(secao, QStringLiteral("Width"), 150);
  const double linha = m.LinImp * m.escalay / fy;
  const ResultadoPg refs = ExecutarMeu(QStringLiteral("select distinct trim(mercador.codbar) from itetra "
                                                      "left join mercador on mercador.cod = itetra.codmer "
                                                      "where itetra.codtra = $1 and mercador.codbar is not null order by 1"),
                                       {codTra});
  std::vector<std::pair<QString, QImage>> fotos;
  for (int l = 0; l < refs.Linhas(); ++l) {
    const QString ref = TextoEm(refs, l, 0);
    const QString arquivo = ResolverCaminho(PastaImagens + QStringLiteral("/") + ref + QStringLiteral("_a.jpg"));
    QImage foto;
    if (QFile::exists(arquivo) && foto.load(arquivo) && !foto.isNull()) fotos.emplace_back(ref, foto);
  }
  const std::vector<QPointF> onde = PosicoesFotosTransferencia(int(fotos.size()), esquerda, topo, altura, largura);
  for (std::size_t i = 0; i < fotos.size(); ++i) {
    const QImage& foto = fotos[i].second;
    // The longer side takes the layout's height.
    const double escala = double(altura) / std::max(foto.width(), foto.height());
    const QRectF alvo((onde[i].x()) * fx, (onde[i].y() + linha) * fy, foto.width() * escala * fx,
                      foto.height() * escala * fy);
    saida->drawImage(alvo, foto);
    saida->drawText(QPointF(alvo.left(), alvo.bottom() + 10 * fy), fotos[i].first);
  }
}
