#include "production/planning/relprolot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "production/planning/relatorio_producao_texto.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_relprolot.h"

namespace {

// The work grid of one transfer, as the size pivot reads it.
namespace ColunaLote {
constexpr int Referencia = 1, Nome = 2, Quantidade = 3, Total = 5, Cor = 8, Tamanho = 9, Fixas = 15;
}

QString ChaveTamanhoLote(const QString& ref, const QString& tam) { return ref + QChar(0x1f) + tam; }

}  // namespace

trelProLot::trelProLot(QWidget* dono) : TForm(dono) {
  Ui::trelProLot ui;
  ui.setupUi(this);
  eNumLot = ui.eNumLot, eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, bCon = ui.bCon, bImp = ui.bImp;
  lStatus = ui.lStatus;
  for (QPushButton* b : {bCon, bImp}) connect(b, &QPushButton::clicked, this, [this] { bConClick(); });
  relogio_ = new QTimer(this);
  relogio_->setInterval(300);
  connect(relogio_, &QTimer::timeout, this, [this] { AtualizarStatus(); });
  relogio_->start();
  setWindowState(windowState() | Qt::WindowMaximized);
  PrepararFormulario(*this);
  AtualizarStatus();
}

trelProLot::~trelProLot() = default;

void trelProLot::AtualizarStatus() {
  const QDateTime agora = Relogio::Agora();
  // The control that holds (or last held) the focus inside the form.
  const QWidget* foco = focusWidget();
  const QString dica = foco ? foco->toolTip() : QString();
  lStatus->setText(agora.toString(QStringLiteral("hh:mm")) + QStringLiteral("   ") +
                   agora.toString(QStringLiteral("dd-MM-yy")) + QStringLiteral("   ") + dica.section(u'|', -1));
}

void trelProLot::bConClick() {
  Ler();
  ExecutarRelatorioProducao(*this, relatorio_, [this] { Imprimir(); });
}

void trelProLot::Ler() {
  CondicoesRequisicao c;
  if (!eNumLot->text().trimmed().isEmpty()) c.Valor(QStringLiteral("and itetra.NumLot = %1"), eNumLot->text().trimmed());
  if (ValidarData(eDatIni->text()) && ValidarData(eDatFin->text())) {
    c.Valor(QStringLiteral("and transfer.dat >= %1"), ConverterData(eDatIni->text()));
    c.Valor(QStringLiteral("and transfer.dat <= %1"), ConverterData(eDatFin->text()));
  }
  const ResultadoPg r = ExecutarMeu(
      c.Montar(QStringLiteral("select transfer.cod, cencus.cencus CenCusOri, transfer.dat, transfer.CodPedPro, "
                              "mercador.codbar, mercador.mer, mercador.codpad, mercador.codtam, itetra.qua, "
                              "itetra.NumLot\nfrom itetra\njoin transfer on transfer.cod = itetra.codtra\n"
                              "left join cencus on cencus.cod = transfer.codCelOri\n"
                              "left join Mercador on Mercador.cod = IteTra.codmer\n/*w*/\n/*o*/"),
               QStringLiteral("Order By transfer.cod, itetra.cod")),
      c.Valores());
  itens_.clear();
  for (int i = 0; i < r.Linhas(); ++i) {
    const QDate d = QDate::fromString(TextoEm(r, i, 2), Qt::ISODate);
    itens_.push_back({InteiroEm(r, i, 0), TextoEm(r, i, 1), d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                      TextoEm(r, i, 3), TextoEm(r, i, 4), TextoEm(r, i, 5), TextoEm(r, i, 6), TextoEm(r, i, 7),
                      TextoEm(r, i, 9), DecimalEm(r, i, 8)});
  }
  tamanhosDaReferencia_.clear();
  const ResultadoPg t = ExecutarMeu(QStringLiteral("select distinct codbar, codtam from mercador where codtam is not null"));
  for (int i = 0; i < t.Linhas(); ++i) tamanhosDaReferencia_.insert(ChaveTamanhoLote(TextoEm(t, i, 0), TextoEm(t, i, 1)));
  cores_.clear();
  const ResultadoPg p = ExecutarMeu(QStringLiteral("select cod, padmer from padmer"));
  for (int i = 0; i < p.Linhas(); ++i) cores_.insert(TextoEm(p, i, 0), TextoEm(p, i, 1));
}

void trelProLot::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoRelatorioProducao(r, windowTitle());
  RegraProducao(r, u'=');
  RegraProducao(r, u'-');
}

void trelProLot::Imprimir() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioProducao(r);
  Cabecalho();
  Decimal total;
  for (size_t inicio = 0; inicio < itens_.size();) {
    size_t fim = inicio;
    while (fim < itens_.size() && itens_[fim].cod == itens_[inicio].cod) ++fim;
    ImprimirTransferencia(inicio, fim, total);
    inicio = fim;
  }
  const int l = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, l, QStringLiteral("Soma da Quantidade"));
  r.ImprimeTexto(79, l, FormatarValorItem(QStringLiteral("%10n"), total));
  r.finalizar(true);
}

void trelProLot::ImprimirTitulosTamanhos(const CopiaGrade& grade, const QString& ref) {
  tRelSof1& r = *relatorio_;
  const int l = ProximaLinhaProducao(r);
  int k = ColunaLote::Fixas;
  for (int col = ColunaLote::Fixas; col < grade.titulos.size(); ++col) {
    if (!tamanhosDaReferencia_.contains(ChaveTamanhoLote(ref, grade.titulos[col]))) continue;
    r.ImprimeTexto(5 * k - 48, l, grade.titulos[col].rightJustified(3));
    ++k;
  }
  r.ImprimeTexto(81, l, QStringLiteral(" Estoque"));
  r.ImprimeTexto(90, l, QStringLiteral("  VlrCusto"));
  r.ImprimeTexto(101, l, QStringLiteral("CustoTotal"));
  r.ImprimeTexto(112, l, QStringLiteral("  VlrVenda"));
  r.ImprimeTexto(123, l, QStringLiteral("VendaTotal"));
}

void trelProLot::ImprimirTransferencia(size_t inicio, size_t fim, Decimal& total) {
  tRelSof1& r = *relatorio_;
  const ItemTransferido& t = itens_[inicio];
  int l = ProximaLinhaProducao(r);
  r.ImprimeTexto(1, l, QStringLiteral("NumProd: ") + t.codPedPro);
  r.ImprimeTexto(22, l, QStringLiteral("CC: ") + t.cenCusOri.left(27));
  r.ImprimeTexto(50, l, QStringLiteral("Lote: ") + t.numLot);
  r.ImprimeTexto(60, l, QStringLiteral("Transf: ") + QString::number(t.cod) + QStringLiteral("  ") + t.dat);
  CopiaGrade itens, grade;
  for (size_t i = inicio; i < fim; ++i) {
    QStringList linha(ColunaLote::Fixas);
    linha[0] = QStringLiteral("0"), linha[ColunaLote::Referencia] = itens_[i].codBar;
    linha[ColunaLote::Nome] = itens_[i].mer, linha[ColunaLote::Quantidade] = itens_[i].qua.TextoSimples();
    linha[ColunaLote::Cor] = itens_[i].codPad, linha[ColunaLote::Tamanho] = itens_[i].codTam;
    itens.linhas.push_back(linha);
  }
  itens.titulos = QStringList(ColunaLote::Fixas);
  GerarGradeTamanhos(itens, grade, false, ColunaLote::Referencia, ColunaLote::Cor, ColunaLote::Fixas,
                     ColunaLote::Tamanho, ColunaLote::Quantidade, -1, -1, ColunaLote::Total, -1);
  const bool tamanhos = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho;
  const bool cores = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao;
  for (size_t g = 0; g < grade.linhas.size(); ++g) {
    const QStringList& row = grade.linhas[g];
    const QString ref = row[ColunaLote::Referencia];
    if (g == 0 || grade.linhas[g - 1][ColunaLote::Referencia] != ref) {
      l = ProximaLinhaProducao(r);
      r.ImprimeTexto(1, l, ref);
      r.ImprimeTexto(15, l, row[ColunaLote::Nome].left(60));
      if (tamanhos) ImprimirTitulosTamanhos(grade, ref);
    }
    if (tamanhos) l = ProximaLinhaProducao(r);
    if (cores) r.ImprimeTexto(5, l, cores_.value(row[ColunaLote::Cor]));
    if (tamanhos) {
      int k = ColunaLote::Fixas;
      for (int col = ColunaLote::Fixas; col < row.size(); ++col) {
        if (!tamanhosDaReferencia_.contains(ChaveTamanhoLote(ref, grade.titulos[col]))) continue;
        r.ImprimeTexto(5 * k - 50, l, row[col]);
        ++k;
      }
    }
    const Decimal quantidade = Decimal::DeDouble(ConverterReal(row[ColunaLote::Quantidade]));
    if (!cores) r.ImprimeTexto(81, l, FormatarValorItem(QStringLiteral("%8n"), quantidade));
    total += quantidade;
    const bool ultimaDaReferencia = g + 1 == grade.linhas.size() || grade.linhas[g + 1][ColunaLote::Referencia] != ref;
    if (ultimaDaReferencia && tamanhos && !cores) RegraProducao(r, u'-');
    if (g + 1 < grade.linhas.size()) QuebrarPaginaProducao(r, [this] { Cabecalho(); });
  }
}
