#include "sales/reports/relorc.h"

#include <QCheckBox>
#include <QPushButton>

#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/mensagem.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/alocacao_pedido.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "ui_relorc.h"

namespace {
constexpr int kLarguraRelOrc = 132;

// One code typed compares with "=", a list of codes with the list; a code
// the register lacks is refused by its field.
void CodigosRelOrc(CondicoesRelatorio& c, tEditFind* campo, const QString& coluna) {
  const QString texto = campo->Text().trimmed();
  if (texto.isEmpty() || !campo->IsValid()) return;
  if (texto.contains(u','))
    c.Codigos(campo, coluna);
  else
    c.Condicao(QStringLiteral("and ") + coluna + QStringLiteral(" = ") + c.Valor(texto.toInt()));
}

// Quantity, gross and net of a set of quotes.
struct SomaRelOrc {
  Decimal quantidade, bruto, liquido;
  void Somar(const SomaRelOrc& o) {
    quantidade += o.quantidade;
    bruto += o.bruto;
    liquido += o.liquido;
  }
};

void ImprimirSomaRelOrc(tRelSof1& r, int linha, const QString& titulo, const SomaRelOrc& s) {
  r.ImprimeTexto(1, linha, titulo);
  r.ImprimeTexto(80, linha, FormatoNDecimal(s.bruto, 10));
  r.ImprimeTexto(92, linha, FormatoNDecimal(s.liquido, 10));
  r.ImprimeTexto(103, linha, QString::asprintf("%7.0f", s.quantidade.Arredondar(0).ParaDouble()));
}
}  // namespace

QString CondicaoSituacaoOrc(bool pendente, bool venda, bool pedido) {
  if (pendente && venda && pedido) return {};
  if (pendente && venda) return QStringLiteral("and Orc.TemPed is null");
  if (pendente && pedido) return QStringLiteral("and Orc.TemVen is null");
  if (venda && pedido) return QStringLiteral("and (Orc.TemVen=1 or Orc.TemPed=1)");
  if (pendente) return QStringLiteral("and Orc.TemVen is null and Orc.TemPed is null");
  if (venda) return QStringLiteral("and Orc.TemVen=1");
  if (pedido) return QStringLiteral("and Orc.TemPed=1");
  return {};
}

Decimal ValorLiquidoOrc(const Decimal& valPro, const Decimal& valDes, const Decimal& porDes) {
  return valPro - valDes - ArredondarValor(valPro * porDes / Decimal(100));
}

TRelOrc::TRelOrc(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::TRelOrc ui;
  ui.setupUi(this);
  eCodCli = ui.eCodCli, eCodVen = ui.eCodVen, eDatEmi = ui.eDatEmi;
  cbPendentes = ui.cbPendentes, cbGerVen = ui.cbGerVen, cbGerPed = ui.cbGerPed, C = ui.C;
  PrepararFormulario(*this);
  sql = QStringLiteral(
      "select Orc.cod ,Cliente.Fan ,Orc.Dat ,Orc.CodCli ,Orc.CodVen ,vendedor.ven ,Orc.ValPro ,Orc.Valdes ,Orc.PorDes "
      ",cidade.uf ,Orc.TemVen ,Orc.TemPed\n"
      "from Orc\n"
      "left join cliente on cliente.cod=Orc.codcli\n"
      "left join vendedor on vendedor.cod=Orc.codven\n"
      "left join cidade on cidade.cod = cliente.codcid\n"
      "/*w*/\n"
      "/*o*/");
  connect(C, &QPushButton::clicked, this, [this] { CClick(); });
}

void TRelOrc::CClick() {
  if (!cbPendentes->isChecked() && !cbGerVen->isChecked() && !cbGerPed->isChecked()) {
    ExibirMensagem(QStringLiteral("Não pode consultar."), QStringLiteral("Selecione uma ou mais situações."), 1, 1);
    return;
  }
  CondicoesRelatorio c;
  CodigosRelOrc(c, eCodVen, QStringLiteral("Orc.codven"));
  CodigosRelOrc(c, eCodCli, QStringLiteral("Orc.CodCli"));
  if (!eDatEmi->Descricao().trimmed().isEmpty() && eDatEmi->IsValid()) {
    c.Condicao(QStringLiteral("and Orc.Dat >= ") + c.Valor(ConverterData(eDatEmi->DataInicials())) +
               QStringLiteral(" and Orc.Dat <= ") + c.Valor(ConverterData(eDatEmi->DataFinals())));
  }
  const QString situacao = CondicaoSituacaoOrc(cbPendentes->isChecked(), cbGerVen->isChecked(), cbGerPed->isChecked());
  if (!situacao.isEmpty()) c.Condicao(situacao);
  filtros_ = LinhasFiltro();
  // The quotes in the order they were made.
  AbrirConsultaQuadro(q, sql, c, QStringLiteral("order by Orc.cod"));
  CarregarQuantidades();
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}

void TRelOrc::CarregarQuantidades() {
  QList<int> codigos;
  for (q->First(); !q->Eof(); q->Next()) codigos << q->FieldByName(QStringLiteral("cod"))->AsInteger();
  quantidades_.clear();
  Consulta itens;
  itens.SetConnection(Conexao);
  itens.SQL << QStringLiteral("select CodOrc, Qua from IteOrc where CodOrc = any(:orcs::integer[])");
  itens.SetParam(QStringLiteral("orcs"), VetorPg(codigos));
  itens.Open();
  for (; !itens.Eof(); itens.Next())
    quantidades_[itens.FieldByName(QStringLiteral("CodOrc"))->AsInteger()] +=
        QuantidadeInteiraPedido(itens.FieldByName(QStringLiteral("Qua"))->AsCurrency());
}

QStringList TRelOrc::LinhasFiltro() const {
  QStringList f;
  if (!eCodCli->Text().trimmed().isEmpty()) f << QStringLiteral("Cliente..: ") + eCodCli->Descricao();
  if (!eCodVen->Text().trimmed().isEmpty()) f << QStringLiteral("Vendedor.: ") + eCodVen->Descricao();
  if (!eDatEmi->Descricao().trimmed().isEmpty()) f << QStringLiteral("Emissão..: ") + eDatEmi->Descricao();
  const bool p = cbPendentes->isChecked(), v = cbGerVen->isChecked();
  QString s;
  if (p) s = QStringLiteral("Situação.: Pendente");
  if (v) s += p ? QStringLiteral(", Gerou venda direta") : QStringLiteral("Situação.: Gerou venda direta");
  if (cbGerPed->isChecked())
    s += p ? QStringLiteral(", Gerou pedido (produção)")
           : v ? QStringLiteral(", Gerou pedido (Produção)") : QStringLiteral("Situação.: Gerou pedido (Produção)");
  return f << s;
}

void TRelOrc::Cabecalho() {
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraRelOrc, filtros_,
                             {{1, QStringLiteral("Orçamento")},
                              {12, QStringLiteral("Cliente")},
                              {46, QStringLiteral("Vendedor")},
                              {68, QStringLiteral("Emissão")},
                              {80, QStringLiteral("     Valor")},
                              {92, QStringLiteral("  Val.Liq.")},
                              {103, QStringLiteral("   Qtde")},
                              {115, QStringLiteral("Ven")},
                              {121, QStringLiteral("Ped")}});
}

void TRelOrc::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, q);
  Cabecalho();
  SomaRelOrc geral, pendente, venda, pedido;
  ImprimirLinhasRelatorio(
      r, *q,
      [&] {
        const auto campo = [this](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
        const int cod = campo("cod")->AsInteger();
        SomaRelOrc s;
        s.quantidade = quantidades_.value(cod);
        s.bruto = campo("ValPro")->AsCurrency();
        s.liquido = ValorLiquidoOrc(s.bruto, campo("Valdes")->AsCurrency(), campo("PorDes")->AsCurrency());
        const bool temVen = campo("TemVen")->AsInteger() == 1, temPed = campo("TemPed")->AsInteger() == 1;
        const int linha = r.texto.LinhaAtualTexto + 1;
        r.ImprimeTexto(1, linha, QString::asprintf("%6d", cod));
        r.ImprimeTexto(12, linha, QString::asprintf("%6d", campo("CodCli")->AsInteger()));
        r.ImprimeTexto(19, linha, campo("Fan")->AsString().left(27));
        r.ImprimeTexto(46, linha, QString::asprintf("%3d", campo("CodVen")->AsInteger()));
        r.ImprimeTexto(50, linha, campo("ven")->AsString().left(18));
        if (!campo("Dat")->IsNull()) r.ImprimeTexto(68, linha, campo("Dat")->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        r.ImprimeTexto(80, linha, FormatoNDecimal(s.bruto, 10));
        r.ImprimeTexto(92, linha, FormatoNDecimal(s.liquido, 10));
        r.ImprimeTexto(103, linha, QString::asprintf("%7.0f", s.quantidade.Arredondar(0).ParaDouble()));
        r.ImprimeTexto(115, linha, temVen ? QStringLiteral("Sim") : QStringLiteral("Não"));
        r.ImprimeTexto(121, linha, !temVen && temPed ? QStringLiteral("Sim") : QStringLiteral("Não"));
        geral.Somar(s);
        (temVen ? venda : temPed ? pedido : pendente).Somar(s);
      },
      [this] { Cabecalho(); });
  int linha = r.texto.LinhaAtualTexto + 2;
  ImprimirSomaRelOrc(r, linha, QStringLiteral("Total Geral:"), geral);
  linha += 2;
  r.ImprimeTexto(1, linha, QString(kLarguraRelOrc, u'-'));
  ImprimirSomaRelOrc(r, ++linha, QStringLiteral("Total Pendente:"), pendente);
  ImprimirSomaRelOrc(r, ++linha, QStringLiteral("Total que Gerou Venda:"), venda);
  ImprimirSomaRelOrc(r, ++linha, QStringLiteral("Total que Gerou Pedido:"), pedido);
  r.finalizar(true);
}
