#include "fiscal/listings/relnotfis.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <vector>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "ui_relnotfis.h"

namespace {
constexpr int kLarguraRelNotFis = 132;

struct ImpostoAtivo {
  int cod;
  QString nome;
  int coluna;
};

std::vector<ImpostoAtivo> ImpostosAtivos() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, imp from imposto where ativo = 1 or ativo is null order by cod"));
  std::vector<ImpostoAtivo> impostos;
  for (int k = 0; k < r.Linhas(); ++k) impostos.push_back({InteiroEm(r, k, 0), TextoEm(r, k, 1), 95 + 9 * k});
  return impostos;
}

QSet<QString> CfopsSimples() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cfo from cfo where codcatcfo = 1"));
  QSet<QString> cfops;
  for (int k = 0; k < r.Linhas(); ++k) cfops.insert(TextoEm(r, k, 0));
  return cfops;
}

// Notes that a reference marks as returns of their own number.
QSet<int> NotasDevolvidas() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select distinct r.cnotfis from notfisref r join notfis n on n.c = r.cnotfis and n.cod = r.codnotfis"));
  QSet<int> notas;
  for (int k = 0; k < r.Linhas(); ++k) notas.insert(InteiroEm(r, k, 0));
  return notas;
}

QString F72(Decimal v) { return QString::number(v.ParaDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')).rightJustified(7); }
QString F102(Decimal v) { return QString::number(v.ParaDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')).rightJustified(10); }

// The customer's registration root: a company's first eight digits.
QString RaizCnpj(const QString& cgc) {
  const QString so = SomenteLetrasNumeros(cgc);
  return so.size() == 14 ? so.left(8) : so;
}
}  // namespace

TRelNotFis::TRelNotFis(QWidget* dono) : TForm(dono), q(std::make_unique<Consulta>()) {
  Ui::TRelNotFis ui;
  ui.setupUi(this);
  eDat = ui.eDat, eCodCli = ui.eCodCli, eCodCatCfo = ui.eCodCatCfo, eCFO = ui.eCFO, eMod = ui.eMod;
  cbEnt = ui.cbEnt, cbSai = ui.cbSai, cbAut = ui.cbAut, cbCan = ui.cbCan, ePorSimNac = ui.ePorSimNac;
  BitBtn1 = ui.BitBtn1;
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  PrepararFormulario(*this);
}

TRelNotFis::~TRelNotFis() = default;

FiltroRelNotFis TRelNotFis::Filtro() {
  for (auto [a, b] : {std::pair{cbEnt, cbSai}, std::pair{cbAut, cbCan}})
    if (!a->isChecked() && !b->isChecked()) a->setChecked(true), b->setChecked(true);
  FiltroRelNotFis f;
  if (eDat->IsValid()) {
    f.inicio = QDate::fromString(eDat->DataInicials(), QStringLiteral("dd/MM/yyyy"));
    f.fim = QDate::fromString(eDat->DataFinals(), QStringLiteral("dd/MM/yyyy"));
  }
  f.entrada = cbEnt->isChecked(), f.saida = cbSai->isChecked();
  f.autorizadas = cbAut->isChecked(), f.canceladas = cbCan->isChecked();
  f.cfops = ItensSeparados(eCFO->text());
  if (f.cfops.isEmpty() && eCodCatCfo->IsValid()) f.categoria = eCodCatCfo->Text().trimmed().toInt();
  f.modelos = ItensSeparados(eMod->text());
  const QString nfe = Pg.ArqNFe.isEmpty() ? QStringLiteral("\\NFe\\NFe.ini") : Pg.ArqNFe;
  f.cnpjEmitente = SomenteNumeros(LerValorIni(nfe, QStringLiteral("Emitente"), QStringLiteral("Cnpj")));
  return f;
}

void TRelNotFis::BitBtn1Click() {
  const FiltroRelNotFis f = Filtro();
  AbrirNotasRelNotFis(*q, f);
  if (q->IsEmpty()) {
    ExibirMensagem(QStringLiteral("Notas não encontradas"),
                   QStringLiteral("Não foi encontrado notas fiscais que atendam a filtragem"), 4, 1);
    return;
  }
  somas_ = LerSomasRelNotFis(f);
  ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini"),
                         [this] { ImprimeSof(); });
}

void TRelNotFis::CabecalhoSof(tRelSof1& r) {
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 111, 126);
  r.ImprimeTexto(1, ++linha, QString(kLarguraRelNotFis, u'-'));
  if (eDat->IsValid()) r.ImprimeTexto(1, ++linha, QStringLiteral("Período: ") + eDat->Descricao());
  if (eCodCli->IsValid()) r.ImprimeTexto(1, ++linha, QStringLiteral("Cliente: ") + eCodCli->Descricao());
  r.ImprimeTexto(1, ++linha, QString(kLarguraRelNotFis, u'='));
  ++linha;
  const std::pair<int, const char*> titulos[] = {{1, "Numero"}, {8, "CFO"},  {18, "E/S"},        {22, "Emissao"},
                                                 {30, "  VlrBruto"}, {40, "    VlrLiq"}, {53, "Canc"}, {58, "Cli/Forn"},
                                                 {83, "   Qtde"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QLatin1String(titulo));
  for (const ImpostoAtivo& i : ImpostosAtivos()) r.ImprimeTexto(i.coluna, linha, i.nome.trimmed().left(7).rightJustified(7));
  r.ImprimeTexto(1, ++linha, QString(kLarguraRelNotFis, u'-'));
}

void TRelNotFis::ImprimeSof() {
  if (!RelSof1) return;
  tRelSof1& r = *RelSof1;
  const std::vector<ImpostoAtivo> impostos = ImpostosAtivos();
  const QSet<QString> simples = CfopsSimples();
  const QSet<int> devolvidas = NotasDevolvidas();
  QString raiz;
  if (eCodCli->IsValid()) {
    const ResultadoPg c = ExecutarMeu(QStringLiteral("select cgc from cliente where cod = $1"), {eCodCli->Text().trimmed().toInt()});
    if (c.Linhas() > 0) raiz = RaizCnpj(TextoEm(c, 0, 0));
  }
  const Decimal taxa = Decimal::Ler(ePorSimNac->text().trimmed()).value_or(Decimal());
  IniciarRelatorioTexto(r, 8, kLarguraRelNotFis, q.get());
  CabecalhoSof(r);
  std::vector<Decimal> totais(impostos.size());
  Decimal bruto, liquido, quantidade, simplesTotal;
  auto campo = [this](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
  for (q->First(); !q->Eof();) {
    if (!raiz.isEmpty() && SomenteLetrasNumeros(campo("cgc")->AsString()).left(raiz.size()) != raiz) {
      q->Next();
      continue;
    }
    const int c = campo("c")->AsInteger();
    const QString cfop = campo("cfop")->AsString().trimmed(), mod = campo("mod")->AsString().trimmed();
    const bool cancelada = campo("can")->AsInteger() == 1;
    const bool nfceCancelada = mod == QLatin1String("65") && campo("sitnfe")->AsInteger() == 5;
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, QString::number(campo("cod")->AsInteger()).rightJustified(6));
    r.ImprimeTexto(8, linha, cfop);
    r.ImprimeTexto(18, linha, campo("ent")->AsInteger() == 1 ? QStringLiteral("E") : QStringLiteral("S"));
    r.ImprimeTexto(22, linha, campo("datemi")->AsDate().toString(QStringLiteral("dd/MM/yy")));
    r.ImprimeTexto(30, linha, F102(campo("valbru")->AsCurrency()));
    r.ImprimeTexto(40, linha, F102(campo("valliq")->AsCurrency()));
    r.ImprimeTexto(53, linha, cancelada || nfceCancelada ? QStringLiteral("S") : QStringLiteral("N"));
    r.ImprimeTexto(58, linha, QString::number(campo("codcli")->AsInteger()).rightJustified(5, u'0') + u' ' +
                                  campo("razsoc")->AsString().left(15));
    const bool temItens = somas_.quantidades.contains(c);
    const Decimal qua = somas_.quantidades.value(c);
    r.ImprimeTexto(83, linha, temItens ? F72(qua) : QStringLiteral("      0"));
    const bool devolucao = cfop == QLatin1String("1202") || cfop == QLatin1String("1411") ||
                           cfop == QLatin1String("1202/1411") || devolvidas.contains(c);
    const QHash<int, Decimal> daNota = somas_.impostos.value(c);
    for (std::size_t k = 0; k < impostos.size(); ++k) {
      if (!daNota.contains(impostos[k].cod)) continue;
      const Decimal v = daNota.value(impostos[k].cod);
      r.ImprimeTexto(impostos[k].coluna, linha, F72(v));
      if (!cancelada) totais[k] += devolucao ? -v : v;
    }
    if (!cancelada) {
      bruto += campo("valbru")->AsCurrency();
      liquido += campo("valliq")->AsCurrency();
      if (!(mod == QLatin1String("55") && campo("sitnfe")->AsInteger() == 5)) quantidade += qua;
      // The estimate covers the notes the totals count.
      if (simples.contains(cfop.left(4))) simplesTotal += campo("valliq")->AsCurrency() * taxa / Decimal(100);
    }
    q->Next();
    if (r.texto.EjetarPagina && !q->Eof()) {
      r.EjectTexto();
      CabecalhoSof(r);
    }
  }
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Totais:"));
  if (simplesTotal > Decimal()) r.ImprimeTexto(9, linha, QStringLiteral("Simples: ") + QString::number(simplesTotal.ParaDouble(), 'f', 2).replace(u'.', u',').rightJustified(8));
  r.ImprimeTexto(30, linha, F102(bruto));
  r.ImprimeTexto(40, linha, F102(liquido));
  r.ImprimeTexto(83, linha, F72(quantidade));
  for (std::size_t k = 0; k < impostos.size(); ++k)
    if (totais[k] > Decimal()) r.ImprimeTexto(impostos[k].coluna, linha, F72(totais[k]));
  r.finalizar(true);
}
