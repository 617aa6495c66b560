#include "sales/reports/relhismovcli_impressao.h"

#include "business/configuracao.h"
#include "business/juros.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int kLarguraHisMovCli = 80;

// "%<largura>.2n" of a value.
QString ValorHisMovCli(const Decimal& v, int largura = 0) { return FormatoNDecimal(v, largura); }

// "%<largura>.0n": the whole value with thousands grouped.
QString InteiroHisMovCli(const Decimal& v, int largura) {
  QString t = FormatoNDecimal(v.Arredondar(0));
  t.chop(3);
  return t.rightJustified(largura);
}

QString DataHisMovCli(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

Consulta* ConsultaHisMovCli(const QString& sql) {
  auto* c = new Consulta;
  c->SetConnection(Conexao);
  c->SQL << sql;
  return c;
}
}  // namespace

ImpressaoHistoricoCliente::ImpressaoHistoricoCliente(tRelSof1& r, TDataSet& vendas)
    : r_(r),
      q_(vendas),
      itens_(ConsultaHisMovCli(QStringLiteral(
          "select i.Cod, i.QuaVen, i.ValVen, m.CodBar, m.Mer, d.Des\n"
          "from ItePedSa i\n"
          "left join mercador m on m.Cod = i.CodMer\n"
          "left join lateral (select Des from DesIPS where DesIPS.CodItePedSai = i.Cod order by DesIPS.Cod limit 1) d"
          " on true\n"
          "where i.CodPed = :ped\n"
          "order by i.Cod"))),
      receber_(ConsultaHisMovCli(QStringLiteral("select Cod from RECEBER where CodPed = :ped order by Cod limit 1"))),
      parRec_(ConsultaHisMovCli(QStringLiteral(
          "select VlrPag, DatVen, DatPag, Pag from ParRec where CodRec = :rec order by Cod"))) {}

ImpressaoHistoricoCliente::~ImpressaoHistoricoCliente() {
  delete itens_;
  delete receber_;
  delete parRec_;
}

int ImpressaoHistoricoCliente::Proxima() const { return r_.texto.LinhaAtualTexto + 1; }

void ImpressaoHistoricoCliente::CabecalhoPagina() {
  int linha = ImprimirCabecalhoTexto(r_, titulo, 59, 74);
  r_.ImprimeTexto(1, ++linha, QString(kLarguraHisMovCli, u'-'));
  r_.ImprimeTexto(1, ++linha, QStringLiteral("Intervalo: ") + intervalo);
  r_.ImprimeTexto(1, ++linha, QStringLiteral("Cliente..: ") + cliente);
  r_.ImprimeTexto(1, ++linha, QStringLiteral("Contato..: ") + contato);
  r_.ImprimeTexto(1, ++linha, QString(kLarguraHisMovCli, u'='));
}

// Without the right to see other sellers' sales, a logged user sees only
// his own (a user without seller code, only the sales without seller).
bool ImpressaoHistoricoCliente::VendaVisivel() const {
  if (verOutros_ || Pg.gCodUsuario.isEmpty()) return true;
  return q_.FieldByName(QStringLiteral("CodVen"))->AsString().trimmed() == meuVendedor_;
}

void ImpressaoHistoricoCliente::ImprimirVeiculo() {
  const std::pair<const char*, std::pair<int, const char*>> campos[] = {
      {"PlaVei", {1, "Placa: "}}, {"MarVei", {20, "Marca: "}}, {"ModVei", {40, "Modelo: "}}, {"KmVei", {65, "KM: "}}};
  bool linhaNova = false;
  int linha = r_.texto.LinhaAtualTexto;
  for (const auto& [campo, onde] : campos) {
    TField* f = q_.FindField(QLatin1String(campo));
    if (!f) continue;
    if (!linhaNova) linha = Proxima(), linhaNova = true;
    const QString valor = f->AsString().trimmed();
    r_.ImprimeTexto(onde.first, linha, QLatin1String(onde.second) + valor);
  }
}

void ImpressaoHistoricoCliente::ImprimirParcela(TDataSet& p) {
  const Decimal valor = p.FieldByName(QStringLiteral("VlrPag"))->AsCurrency();
  const QDate vencimento = p.FieldByName(QStringLiteral("DatVen"))->AsDate();
  const QDate venda = q_.FieldByName(QStringLiteral("Dat"))->AsDate();
  const QDate hoje = Relogio::Hoje();
  const int linha = Proxima();
  r_.ImprimeTexto(13, linha, ValorHisMovCli(valor, 9));
  r_.ImprimeTexto(23, linha, DataHisMovCli(vencimento));
  if (p.FieldByName(QStringLiteral("Pag"))->AsInteger() != 0) {
    const QDate pagamento = p.FieldByName(QStringLiteral("DatPag"))->AsDate();
    const int prazo = static_cast<int>(venda.daysTo(pagamento));
    r_.ImprimeTexto(35, linha, DataHisMovCli(pagamento));
    r_.ImprimeTexto(47, linha, QString::asprintf("%3d", prazo));
    diasPonderados_ += Decimal(prazo) * valor;
    return;
  }
  // Only a due date before today is overdue; the term runs to today then.
  const bool vencida = vencimento < hoje;
  const int prazo = static_cast<int>(venda.daysTo(vencida ? hoje : vencimento));
  const Decimal juros = vencida ? CalcularJuros(DiasCarencia[0], vencimento, hoje, valor, TaxaJuroMesConfigurada(),
                                                TaxaMultaConfigurada(), Decimal())
                                : Decimal();
  (vencida ? vencido_ : aVencer_) += valor;
  juros_ += juros;
  r_.ImprimeTexto(35, linha, QStringLiteral("em aberto"));
  r_.ImprimeTexto(47, linha, QString::asprintf("%3d", prazo));
  r_.ImprimeTexto(52, linha, ValorHisMovCli(juros, 6));
  diasPonderados_ += Decimal(prazo) * valor;
  diasAbertos_ += Decimal(prazo) * valor;
  aberto_ += valor;
}

void ImpressaoHistoricoCliente::ImprimirParcelas() {
  receber_->Close();
  receber_->SetParam(QStringLiteral("ped"), q_.FieldByName(QStringLiteral("Cod"))->AsInteger());
  receber_->Open();
  if (receber_->Eof()) {
    r_.ImprimeTexto(1, Proxima(), QStringLiteral("conta no receber nao encontrada"));
    return;
  }
  parRec_->Close();
  parRec_->SetParam(QStringLiteral("rec"), receber_->FieldByName(QStringLiteral("Cod"))->AsInteger());
  parRec_->Open();
  if (!r_.SeCabe(parRec_->RecordCount() + 3)) {
    r_.EjectTexto();
    CabecalhoPagina();
  }
  r_.ImprimeTexto(1, Proxima() + 1, QStringLiteral("parcelamento      Vlr Vcto        Pgto      Prazo"));
  for (parRec_->First(); !parRec_->Eof(); parRec_->Next()) ImprimirParcela(*parRec_);
}

void ImpressaoHistoricoCliente::ImprimirItens() {
  r_.ImprimeTexto(1, Proxima() + 1, QStringLiteral("itens"));
  for (itens_->First(); !itens_->Eof();) {
    const Decimal quantidade = itens_->FieldByName(QStringLiteral("QuaVen"))->AsCurrency();
    const Decimal valor = itens_->FieldByName(QStringLiteral("ValVen"))->AsCurrency();
    const int linha = Proxima();
    r_.ImprimeTexto(1, linha, itens_->FieldByName(QStringLiteral("CodBar"))->AsString());
    r_.ImprimeTexto(11, linha, ValorHisMovCli(quantidade, 6));
    r_.ImprimeTexto(18, linha, ValorHisMovCli(valor, 9));
    r_.ImprimeTexto(28, linha, ValorHisMovCli(quantidade * valor, 9));
    r_.ImprimeTexto(38, linha, itens_->FieldByName(QStringLiteral("Mer"))->AsString().left(40));
    const QString descricao = itens_->FieldByName(QStringLiteral("Des"))->AsString();
    if (!descricao.isEmpty()) r_.ImprimeTexto(41, Proxima(), descricao.left(39));
    itens_->Next();
    if (r_.texto.EjetarPagina && !itens_->Eof()) {
      r_.EjectTexto();
      CabecalhoPagina();
    }
  }
}

void ImpressaoHistoricoCliente::ImprimirVenda() {
  itens_->Close();
  itens_->SetParam(QStringLiteral("ped"), q_.FieldByName(QStringLiteral("Cod"))->AsInteger());
  itens_->Open();
  Decimal quantidade;
  for (itens_->First(); !itens_->Eof(); itens_->Next())
    quantidade += itens_->FieldByName(QStringLiteral("QuaVen"))->AsCurrency();
  pecas_ += quantidade;
  const Decimal valor = q_.FieldByName(QStringLiteral("ValLiq"))->AsCurrency();
  const int linha = Proxima();
  r_.ImprimeTexto(1, linha, QStringLiteral("Data: ") + DataHisMovCli(q_.FieldByName(QStringLiteral("Dat"))->AsDate()));
  r_.ImprimeTexto(20, linha, QStringLiteral("Vlr: ") + ValorHisMovCli(valor));
  r_.ImprimeTexto(39, linha, QStringLiteral("Qtde: ") + ValorHisMovCli(quantidade));
  r_.ImprimeTexto(53, linha, QStringLiteral("Vendedor: ") + q_.FieldByName(QStringLiteral("CodVen"))->AsString());
  r_.ImprimeTexto(67, linha, QStringLiteral("Venda: ") + q_.FieldByName(QStringLiteral("Cod"))->AsString());
  ImprimirVeiculo();
  comprado_ += valor;
  compradoPrazo_ += valor;
  if (parcelas) ImprimirParcelas();
  if (itens) ImprimirItens();
  if (parcelas || itens) r_.ImprimeTexto(1, Proxima() + 1, QString(kLarguraHisMovCli, u'-'));
}

void ImpressaoHistoricoCliente::Totais() {
  if (!r_.SeCabe(8)) {
    r_.EjectTexto();
    CabecalhoPagina();
  }
  int linha = Proxima() + 1;
  r_.ImprimeTexto(1, linha, QStringLiteral("Total Comprado: "));
  r_.ImprimeTexto(17, linha, ValorHisMovCli(comprado_, 9));
  // The average term weighs each instalment's days by its value over the
  // value bought.
  r_.ImprimeTexto(30, linha, QStringLiteral("Prazo Medio.: ") +
                                 (compradoPrazo_ != Decimal() ? ValorHisMovCli(diasPonderados_ / compradoPrazo_)
                                                              : QString()));
  r_.ImprimeTexto(62, linha, QStringLiteral("Total Pecas: ") + InteiroHisMovCli(pecas_, 6));
  linha = Proxima() + 1;
  r_.ImprimeTexto(1, linha, QStringLiteral("Total Vencido.: "));
  r_.ImprimeTexto(17, linha, ValorHisMovCli(vencido_ + juros_, 9));
  r_.ImprimeTexto(30, linha, QStringLiteral("Parcelas: ") + ValorHisMovCli(vencido_));
  r_.ImprimeTexto(53, linha, QStringLiteral("Juros: ") + ValorHisMovCli(juros_));
  linha = Proxima();
  r_.ImprimeTexto(1, linha, QStringLiteral("Total a Vencer: "));
  r_.ImprimeTexto(17, linha, ValorHisMovCli(aVencer_, 9));
  r_.ImprimeTexto(17, Proxima(), QStringLiteral("---------"));
  linha = Proxima();
  r_.ImprimeTexto(1, linha, QStringLiteral("Total a Receb.: "));
  r_.ImprimeTexto(17, linha, ValorHisMovCli(aVencer_ + vencido_ + juros_, 9));
  r_.ImprimeTexto(30, linha, QStringLiteral("Prazo Medio.: ") +
                                 (aberto_ > Decimal() ? ValorHisMovCli(diasAbertos_ / aberto_) : QString()));
  if (ocultas_ == 0) return;
  r_.ImprimeTexto(1, Proxima(), QStringLiteral("Obs: Existem vendas de outros vendedores, não listadas, por falta de"));
  r_.ImprimeTexto(1, Proxima(), QStringLiteral("     permissão do usuário logado."));
}

void ImpressaoHistoricoCliente::Imprimir() {
  IniciarRelatorioTexto(r_, 12, 0, &q_);
  verOutros_ = VerificarPermissao(QStringLiteral("VisVenOutVen"), QStringLiteral("CadPedSai"));
  meuVendedor_ = Pg.gCodVendedor.trimmed();
  ocultas_ = 0;
  comprado_ = compradoPrazo_ = pecas_ = vencido_ = aVencer_ = juros_ = diasPonderados_ = diasAbertos_ = aberto_ =
      Decimal();
  CabecalhoPagina();
  for (q_.First(); !q_.Eof();) {
    if (!VendaVisivel()) {
      ++ocultas_;
      q_.Next();
      continue;
    }
    ImprimirVenda();
    q_.Next();
    if (r_.texto.EjetarPagina && !q_.Eof()) {
      r_.EjectTexto();
      CabecalhoPagina();
    }
  }
  Totais();
  r_.finalizar(true);
}
