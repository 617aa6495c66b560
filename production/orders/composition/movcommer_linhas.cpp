// The composition tabs of TMovComMer: general lines, size lines, colour lines.
#include <QBrush>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/separadores.h"
#include "production/orders/composition/colunas_composicao.h"
#include "production/orders/composition/composicao.h"
#include "production/orders/composition/gravacao.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/painel_edicao.h"

namespace {
using namespace composicao;

// The background of the composition's current line.
const QColor CorLinhaAtual(224, 234, 252);


// A stored number in the session's format, as stored (no grouping).
QString NumeroComoGuardado(const QString& guardado) {
  return guardado.isEmpty() ? QString() : QString(guardado).replace(u'.', SeparadorDecimalAtual());
}

QString SeisCasas(double v) { return QString::number(v, 'f', 6).replace(u'.', SeparadorDecimalAtual()); }

// The input's unit shown beside its reference while it is typed.
void MostrarUnidade(QLineEdit* insumo, QLabel* unidade) {
  QObject::connect(insumo, &QLineEdit::textChanged, unidade, [unidade](const QString& texto) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select uni from mercador where codbar = $1 order by cod limit 1"),
                                      {texto.trimmed()});
    unidade->setText(r.Linhas() ? TextoEm(r, 0, 0) : QString());
  });
}

struct DadosVariante {
  Nivel nivel;
  QString sufixo, titulo, tabela;
};
const DadosVariante Tamanhos{Nivel::Tamanho, QStringLiteral("Tam"), QStringLiteral("Tam"), QStringLiteral("commertam")};
const DadosVariante Cores{Nivel::Cor, QStringLiteral("Pad"), QStringLiteral("Cor"), QStringLiteral("commerpad")};
}  // namespace

void TMovComMer::PrepararLinhas() {
  painelCom = std::make_unique<PainelEdicao>(*this, QStringLiteral("Com"));
  PainelEdicao& p = *painelCom;
  PrepararGrade(p.grade, {"Referência", "Insumo", "Unid.", "Qtde", "Qtde.Receita", "Vlr Custo", "Custo Total",
                          "Operação", "Cód", "Obs."},
                {gQua, gQuaRec, gValCus, gCusTot, gCodOpe});
  p.focoInicial = CampoTexto(*this, "eOpeCom");
  MostrarUnidade(CampoTexto(*this, "eInsCom"), findChild<QLabel*>("lUniCom"));
  p.limpar = [this] {
    for (const char* n : {"eOpeCom", "eInsCom", "eQuaCom", "eObsCom"}) CampoTexto(*this, n)->clear();
  };
  p.carregar = [this, &p] {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select c.codopepromer, m.codbar, c.obs, c.quarec, c.qua from commer c"
                       " left join mercador m on m.cod = c.codmersla where c.cod = $1"),
        {p.ChaveAtual()});
    if (!r.Linhas()) return;
    CampoTexto(*this, "eOpeCom")->setText(InteiroEm(r, 0, 0) ? TextoEm(r, 0, 0) : QString());
    CampoTexto(*this, "eInsCom")->setText(TextoEm(r, 0, 1));
    CampoTexto(*this, "eObsCom")->setText(TextoEm(r, 0, 2));
    // The recipe quantity as stored: a quantity of 1000 reads back as typed.
    const QString receita = TextoEm(r, 0, 3).isEmpty()
                                ? TextoQuantidade(TextoEm(r, 0, 4).toDouble() * DivisorReferencia(vQuaRef).ParaDouble())
                                : TextoEm(r, 0, 3);
    CampoTexto(*this, "eQuaCom")->setText(NumeroComoGuardado(receita));
  };
  p.confirmar = [this, &p](bool inserindo) {
    LinhaGeral l;
    l.cod = inserindo ? 0 : p.ChaveAtual();
    l.produto = vCodMerPro;
    l.quaRef = vQuaRef;
    l.operacao = CampoTexto(*this, "eOpeCom")->text();
    l.insumo = CampoTexto(*this, "eInsCom")->text();
    l.quantidade = CampoTexto(*this, "eQuaCom")->text();
    l.obs = CampoTexto(*this, "eObsCom")->text();
    if (!AceitarGravacao(*this, GravarLinhaGeral(l), QStringLiteral("Com"))) return false;
    ultimaLinhaGravada_ = l.cod;
    CarregarComposicao();
    return true;
  };
  p.excluir = [this](int chave) {
    ExcluirLinha(TabelaLinha::Geral, chave);
    CarregarComposicao();
  };
  connect(p.grade, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { Descer(linha); });
  connect(p.grade, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (linha != anterior) MostrarLinhaAtual();
  });
}

// The current line painted, and its input's photo shown when there is one.
void TMovComMer::MostrarLinhaAtual() {
  QTableWidget* g = painelCom->grade;
  const int atual = g->currentRow();
  for (int l = 0; l < g->rowCount(); ++l)
    for (int c = 0; c < g->columnCount(); ++c)
      if (QTableWidgetItem* item = g->item(l, c)) item->setBackground(l == atual ? CorLinhaAtual : QBrush());
  const QString referencia = atual >= 0 && g->item(atual, gRef) ? g->item(atual, gRef)->text().trimmed() : QString();
  QPixmap foto;
  if (!referencia.isEmpty()) {
    const QString arquivo = ResolverCaminho(PastaImagens + QStringLiteral("/") + referencia + QStringLiteral("_a.jpg"));
    if (QFile::exists(arquivo)) foto = QPixmap(arquivo);
  }
  auto* imagem = findChild<QLabel*>("imgCom");
  imagem->setPixmap(foto);
  imagem->setVisible(!foto.isNull());
}

void TMovComMer::CarregarComposicao() {
  QTableWidget* g = painelCom->grade;
  const int atual = g->currentRow();
  g->setRowCount(0);
  g->setColumnHidden(gQuaRec, vQuaRef <= Decimal());
  custoComposicao_ = Decimal();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct c.cod, m.codbar, m.mer, m.uni, c.qua, c.quarec, m.valcus, m.valcuscal,"
                     " case when exists (select 1 from commer x where x.codmermas = m.cod) then 1 else 0 end,"
                     " o.opepro, c.codopepromer, c.obs, o.ord from commer c"
                     " left join mercador m on m.cod = c.codmersla left join opepro o on o.cod = c.codopepromer"
                     " where c.codmermas = $1 order by o.ord, m.mer, c.cod"),
      {vCodMerPro});
  for (int i = 0; i < r.Linhas(); ++i) {
    const double qua = TextoEm(r, i, 4).toDouble();
    const Decimal unitario = CustoUnitarioInsumo(InteiroEm(r, i, 8) == 1, DecimalEm(r, i, 6), DecimalEm(r, i, 7));
    const Decimal total = CustoLinha(qua, unitario);
    custoComposicao_ += total;
    AcrescentarLinha(g, InteiroEm(r, i, 0),
                     {TextoEm(r, i, 1), TextoEm(r, i, 2), TextoEm(r, i, 3), SeisCasas(qua),
                      DecimalEm(r, i, 5).Formatar(2, false), unitario.Formatar(4, false), total.Formatar(4, false),
                      TextoEm(r, i, 9), InteiroEm(r, i, 10) ? TextoEm(r, i, 10) : QString(), TextoEm(r, i, 11)});
  }
  if (g->rowCount()) g->setCurrentCell(qBound(0, atual, g->rowCount() - 1), 0);
  MostrarLinhaAtual();
  eCusCom->setText(custoComposicao_.Formatar(2));
  MostrarCustoTotal();
}

void TMovComMer::PrepararVariantes() {
  for (const DadosVariante* d : {&Tamanhos, &Cores}) {
    auto& painel = d->nivel == Nivel::Tamanho ? painelTam : painelPad;
    painel = std::make_unique<PainelEdicao>(*this, d->sufixo);
    PainelEdicao& p = *painel;
    PrepararGrade(p.grade, {d->titulo, "Referência", "Insumo", "Unid.", "Qtde", "Vlr Custo", "Custo Total", "Operação",
                            "Cód"},
                  {vQua, vValCus, vCusTot, vCodOpe});
    const QString s = d->sufixo;
    p.focoInicial = CampoTexto(*this, "eVal" + s);
    MostrarUnidade(CampoTexto(*this, "eIns" + s), findChild<QLabel*>("lUni" + s));
    p.limpar = [this, s] {
      for (const char* n : {"eVal", "eOpe", "eIns", "eQua"}) CampoTexto(*this, n + s)->clear();
      CampoTexto(*this, "eVal" + s)->setReadOnly(false);
    };
    p.carregar = [this, s, &p] {
      const int linha = p.grade->currentRow();
      auto texto = [&](int c) { return p.grade->item(linha, c) ? p.grade->item(linha, c)->text() : QString(); };
      CampoTexto(*this, "eVal" + s)->setText(texto(vVal));
      CampoTexto(*this, "eVal" + s)->setReadOnly(true);
      CampoTexto(*this, "eOpe" + s)->setText(texto(vCodOpe));
      CampoTexto(*this, "eIns" + s)->setText(texto(vRef));
      CampoTexto(*this, "eQua" + s)->setText(texto(vQua));
    };
    p.confirmar = [this, d, s](bool inserindo) {
      LinhaVariante l;
      l.nivel = d->nivel;
      l.inserir = inserindo;
      l.produto = vCodMerPro;
      l.referencia = eCodBar->text();
      l.valor = CampoTexto(*this, "eVal" + s)->text();
      l.operacao = CampoTexto(*this, "eOpe" + s)->text();
      l.insumo = CampoTexto(*this, "eIns" + s)->text();
      l.quantidade = CampoTexto(*this, "eQua" + s)->text();
      if (!AceitarGravacao(*this, GravarLinhaVariante(l), s)) return false;
      CarregarVariantes();
      return true;
    };
    p.excluir = [this, d](int chave) {
      ExcluirLinha(d->nivel == Nivel::Tamanho ? TabelaLinha::Tamanho : TabelaLinha::Cor, chave);
      CarregarVariantes();
    };
  }
}

void TMovComMer::CarregarVariantes() {
  for (const DadosVariante* d : {&Tamanhos, &Cores}) {
    PainelEdicao& p = d->nivel == Nivel::Tamanho ? *painelTam : *painelPad;
    const int atual = p.grade->currentRow();
    p.grade->setRowCount(0);
    // A colour line names the product's operation row; a size line the operation.
    const QString operacao = d->nivel == Nivel::Tamanho
                                 ? QStringLiteral(" left join opepro o on o.cod = c.codopepromer")
                                 : QStringLiteral(" left join opeprome pm on pm.cod = c.codopepromer"
                                                  " left join opepro o on o.cod = pm.codopepro");
    const QString valor = d->nivel == Nivel::Tamanho ? QStringLiteral("v.codtam") : QStringLiteral("v.codpad");
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select c.cod, ") + valor +
            QStringLiteral(", m.codbar, m.mer, m.uni, c.qua, m.valcus, o.opepro, o.cod from ") + d->tabela +
            QStringLiteral(" c join mercador v on v.cod = c.codmermas left join mercador m on m.cod = c.codmersla") +
            operacao + QStringLiteral(" where v.codbar = $1 order by 2, m.mer, c.cod"),
        {vCodBarPro.isEmpty() ? eCodBar->text() : vCodBarPro});
    std::vector<LinhaCusto> custos;
    for (int i = 0; i < r.Linhas(); ++i) {
      const Decimal qua = DecimalEm(r, i, 5);
      const Decimal total = qua * DecimalEm(r, i, 6);
      custos.push_back({qua.ParaDouble(), total});
      AcrescentarLinha(p.grade, InteiroEm(r, i, 0),
                       {TextoEm(r, i, 1), TextoEm(r, i, 2), TextoEm(r, i, 3), TextoEm(r, i, 4), qua.Formatar(4, false),
                        DecimalEm(r, i, 6).Formatar(4, false), total.Formatar(4, false), TextoEm(r, i, 7),
                        InteiroEm(r, i, 8) ? TextoEm(r, i, 8) : QString()});
    }
    if (p.grade->rowCount()) p.grade->setCurrentCell(qBound(0, atual, p.grade->rowCount() - 1), 0);
    (d->nivel == Nivel::Tamanho ? eCusTam : eCusPad)->setText(CustoMedio(custos).Formatar(4));
  }
}
