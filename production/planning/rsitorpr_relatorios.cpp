// The tracking form's "Relatórios" menu: the position and the delayed
// orders read the board as the last "Consultar" left it, the movement reads
// the transfers through the filters, the planning prints the board in its
// order grouped by the ticked sort entries.  All on the form's layout file.
#include <QAction>
#include <QMenu>

#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/caminho.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/order.h"
#include "foundation/ui/radiogroup.h"
#include "production/planning/impressao_situacao.h"
#include "production/planning/relatorios_situacao.h"
#include "production/planning/rsitorpr.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/quebras.h"
#include "reports/engine/rsof1.h"

namespace {

// The operations whose cells the planning names: the outsourced workshop
// and the finishing of this installation's operation table.
constexpr int kOperacaoOficina = 6;
constexpr int kOperacaoAcabamento = 9;

QAction* EntradaRelatorio(QMenu* menu, const char* nome, const QString& legenda) {
  QAction* a = menu->addAction(legenda);
  a->setObjectName(QString::fromLatin1(nome));
  return a;
}

QDate DataDoCampo(const TField* f) { return f->IsNull() ? QDate() : f->AsDate(); }

}  // namespace

void TrelSitOrdPro::MontarRelatorios(QMenu* relatorios) {
  connect(EntradaRelatorio(relatorios, "EtapadaProduo1", QStringLiteral("Posição das Ordens de Produção")),
          &QAction::triggered, this, [this] { EtapadaProduo1Click(); });
  QMenu* atraso = relatorios->addMenu(QStringLiteral("Ordens de Produção em Atraso"));
  atraso->setObjectName(QStringLiteral("PedidosemAtraso1"));
  for (int modelo : {1, 2})
    connect(EntradaRelatorio(atraso, modelo == 1 ? "Modelo11" : "Modelo21", QStringLiteral("Modelo %1").arg(modelo)),
            &QAction::triggered, this, [this, modelo] { PedidosemAtraso1Click(modelo); });
  connect(EntradaRelatorio(relatorios, "Movimentao1", QStringLiteral("Movimentação das OPs")), &QAction::triggered,
          this, [this] { Movimentao1Click(); });
  connect(EntradaRelatorio(relatorios, "Consulta1", QStringLiteral("Planejamento de Produção")), &QAction::triggered,
          this, [this] { Consulta1Click(); });
  // The programme prints one lane of the chart; from here there is none.
  EntradaRelatorio(relatorios, "ProgramaodaProduo1", QStringLiteral("Programação da Produção"))->setVisible(false);
}

// The board's display rests while a report reads it.
void TrelSitOrdPro::ExecutarRelatorioQuadro(const std::function<void()>& imprimir) {
  tPlaPro->DisableControls();
  struct Reativar {
    TabelaMemoria* t;
    int recNo;
    ~Reativar() {
      if (recNo > 0) t->SetRecNo(recNo);
      t->EnableControls();
    }
  } reativar{tPlaPro, tPlaPro->RecNo()};
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelSitOrdPro.ini"), imprimir);
}

std::vector<LinhaQuadro> TrelSitOrdPro::LinhasDoQuadro() {
  std::vector<LinhaQuadro> linhas;
  for (tPlaPro->First(); !tPlaPro->Eof(); tPlaPro->Next()) {
    LinhaQuadro l;
    const auto texto = [this](const char* campo) { return tPlaPro->FieldByName(QLatin1String(campo))->AsString().trimmed(); };
    l.codPedPro = tPlaPro->FieldByName(QStringLiteral("CodPedPro"))->AsInteger();
    l.priPro = tPlaPro->FieldByName(QStringLiteral("PriPro"))->AsInteger();
    l.nomCli = texto("NomCli"), l.codPed = texto("CodPed"), l.codBar = texto("CodBar"), l.mer = texto("Mer");
    l.datPed = DataDoCampo(tPlaPro->FieldByName(QStringLiteral("DatPed")));
    l.datPreFat = DataDoCampo(tPlaPro->FieldByName(QStringLiteral("DatPreFat")));
    for (const OperacaoProducao& o : ativas_) {
      const QString cod = QString::number(o.cod);
      const TField* saldo = tPlaPro->FieldByName(QStringLiteral("OpePro_") + cod);
      l.operacoes.push_back(
          {o.cod, saldo->DisplayLabel, saldo->IsNull() ? std::nullopt : std::optional<int>(saldo->AsInteger()),
           tPlaPro->FieldByName(QStringLiteral("CodCenCusDes_") + cod)->AsString(),
           QDate::fromString(tPlaPro->FieldByName(QStringLiteral("DatIniCenCus_") + cod)->AsString(),
                             QStringLiteral("dd/MM/yyyy")),
           tPlaPro->FieldByName(QStringLiteral("TemPro_") + cod)->AsString()});
    }
    linhas.push_back(std::move(l));
  }
  return linhas;
}

void TrelSitOrdPro::EtapadaProduo1Click() {
  ExecutarRelatorioQuadro([this] {
    OpcoesRelatorioQuadro o{windowTitle(), LinhasFiltroImpressas('B'), std::nullopt, 1, Relogio::Hoje()};
    bool ok = false;
    const int operacao = eCodOpePro_n1->Text().trimmed().toInt(&ok);
    if (ok) o.operacao = operacao;
    ImprimirPosicao(*relatorio_, LinhasDoQuadro(), o);
  });
}

void TrelSitOrdPro::PedidosemAtraso1Click(int modelo) {
  ExecutarRelatorioQuadro([this, modelo] {
    const OpcoesRelatorioQuadro o{windowTitle(), LinhasFiltroImpressas('B'), std::nullopt, modelo, Relogio::Hoje()};
    ImprimirAtraso(*relatorio_, LinhasDoQuadro(), o);
  });
}

void TrelSitOrdPro::Movimentao1Click() {
  OpcoesMovimentacao o;
  if (!LerFiltro(o.filtro)) return;
  o.legenda = windowTitle();
  o.filtros = LinhasFiltroImpressas('A');
  o.razaoSocial = eNomCamCli->ItemIndex() == 1;
  ExecutarRelatorioQuadro([this, o] { ImprimirMovimentacao(*relatorio_, o); });
}

void TrelSitOrdPro::Consulta1Click() {
  ExecutarRelatorioQuadro([this] { ImprimirPlanejamento(); });
}

void TrelSitOrdPro::ImprimirPlanejamento() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, tPlaPro);
  r.texto.ColunaSeguinteTexto = 1;
  const TitulosColunas titulos{{1, QStringLiteral("DtPed")},       {10, QStringLiteral("Pedido")},
                               {21, QStringLiteral("Entrega")},    {32, QStringLiteral("O.P.")},
                               {43, QStringLiteral("Referencia")}, {58, QStringLiteral("Qtde")},
                               {68, QStringLiteral("Produto")},    {88, QStringLiteral("Tecido")},
                               {100, QStringLiteral("Oficina")},   {115, QStringLiteral("Acabamento")},
                               {130, QStringLiteral("Piloto")}};
  const ModeloCabecalho modelo = ModeloDoCabecalho(ImpressaoAcompanhamento::Planejamento, windowTitle());
  const QStringList filtros = LinhasFiltroImpressas('B');
  ImprimirCabecalhoAcompanhamento(r, modelo, filtros, titulos);
  QStringList quebras;
  const QStringList ordem = lbOrd->Itens();
  for (int i = 0; i < ordem.size(); ++i)
    if (lbOrd->Checked(i)) quebras << ordem[i].section(u'|', 0, 0).section(u'.', -1) + QLatin1Char('=');
  TotaisRel totais(1, std::vector<tSubTotRel>(size_t(std::max<qsizetype>(quebras.size(), 1))));
  const QStringList formatos{QStringLiteral("%6.0f")};
  const std::vector<int> colunas{58};
  const auto texto = [this](const QString& campo) {
    const TField* f = tPlaPro->FindField(campo);
    return f ? f->AsString().trimmed() : QString();
  };
  for (tPlaPro->First(); !tPlaPro->Eof(); tPlaPro->Next()) {
    if (!r.SeCabe(5)) {
      r.EjectTexto();
      ImprimirCabecalhoAcompanhamento(r, modelo, filtros, titulos);
    }
    ImprimirSubTotais(r.texto, quebras, totais, *tPlaPro, formatos, colunas);
    AtualizarQuebras(r.texto, quebras, totais, *tPlaPro, {QStringLiteral("QuaPro")});
    const int linha = ++r.texto.LinhaAtualTexto;
    const QDate datPed = DataDoCampo(tPlaPro->FieldByName(QStringLiteral("DatPed")));
    const QDate datPreFat = DataDoCampo(tPlaPro->FieldByName(QStringLiteral("DatPreFat")));
    if (datPed.isValid()) r.ImprimeTexto(1, linha, datPed.toString(QStringLiteral("dd/MM")));
    r.ImprimeTexto(10, linha, texto(QStringLiteral("NumPedCli")));
    if (datPreFat.isValid()) r.ImprimeTexto(21, linha, datPreFat.toString(QStringLiteral("dd/MM/yy")));
    r.ImprimeTexto(32, linha, texto(QStringLiteral("CodPedPro")));
    r.ImprimeTexto(43, linha, texto(QStringLiteral("CodBar")));
    r.ImprimeTexto(58, linha, texto(QStringLiteral("QuaPro")));
    r.ImprimeTexto(68, linha, texto(QStringLiteral("Mer")).left(19));
    r.ImprimeTexto(88, linha, texto(QStringLiteral("Tec")).mid(6, 11));
    r.ImprimeTexto(100, linha, CentroDaColunaPlanejamento(texto(QStringLiteral("CodCenCusDes_%1").arg(kOperacaoOficina))));
    r.ImprimeTexto(115, linha,
                   CentroDaColunaPlanejamento(texto(QStringLiteral("CodCenCusDes_%1").arg(kOperacaoAcabamento))));
    r.ImprimeTexto(130, linha, texto(QStringLiteral("NumPecPil")));
  }
  ImprimirSubTotais(r.texto, quebras, totais, *tPlaPro, formatos, colunas);
  r.finalizar(true);
}
