#include "sales/reports/itens_venda_relatorio.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/grades.h"
#include "reports/engine/imagem_pagina.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {
constexpr int kColunasIVR = 18;
constexpr int kTamanhosIVR = 30;   // the size grid's first size column

// The sale's items with what their product and colour give (empty when the
// product or the colour is missing).
const char* const kSqlItensIVR =
    "select i.cod, i.codped, i.codmer, i.quaven, i.valven, i.valcus, i.porcom,\n"
    "m.codbar, m.mer, m.uni, m.codsecmer, m.pesliq, m.pesbru, m.codtam, m.codpad, p.padmer pad\n"
    "from itepedsa i left join mercador m on m.cod = i.codmer\n"
    "left join padmer p on m.cod is not null and p.cod = m.codpad\n"
    "where i.codped = :codped and i.codmer between 0 and 99999999 order by i.codped, i.codmer";

QString FormatoIVR(const char* formato, const Decimal& v) { return FormatarValorItem(QLatin1String(formato), v); }

QTableWidget* GradeOcultaIVR(QWidget* dono, const QString& nome) {
  auto* g = new QTableWidget(dono);
  g->setObjectName(nome);
  g->hide();
  return g;
}
}  // namespace

ItensVendaRelatorio::ItensVendaRelatorio(QWidget* form, QTableWidget* sg, Consulta* q, const Opcoes& opcoes)
    : QObject(form), form_(form), sg_(sg), q_(q), opcoes_(opcoes) {
  sgIte = GradeOcultaIVR(form, QStringLiteral("sgIte"));
  sgIteT = GradeOcultaIVR(form, QStringLiteral("sgIteT"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(300);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1->start();
}

QString ItensVendaRelatorio::CodigoLinhaAtual() const {
  const int linha = sg_->currentRow();
  if (linha < 0 || !sg_->item(linha, 3)) return {};
  return sg_->item(linha, 3)->text().trimmed();
}

void ItensVendaRelatorio::Timer1Timer() {
  if (CodigoLinhaAtual() != CodPedAtu) ListarItems();
}

void ItensVendaRelatorio::InserirItemGrid(TDataSet& itens, QTableWidget* grade, int linha) const {
  const auto campo = [&itens](const char* nome) { return itens.FieldByName(QLatin1String(nome)); };
  const Decimal qua = campo("quaven")->AsCurrency(), val = campo("valven")->AsCurrency(),
                cus = campo("valcus")->AsCurrency();
  QStringList t(kColunasIVR);
  t[0] = QStringLiteral("%1").arg(campo("cod")->AsInteger(), 10, 10, QChar(u'0'));
  t[1] = campo("codped")->AsString();
  t[2] = campo("codmer")->AsString();
  t[3] = campo("codbar")->AsString();
  t[4] = campo("mer")->AsString();
  t[5] = campo("uni")->AsString();
  t[6] = FormatoIVR("%6n", qua);
  t[7] = FormatoIVR("%8n", val);
  t[8] = FormatoIVR("%9n", qua * val);
  t[9] = FormatoIVR("%5n", campo("porcom")->AsCurrency());
  if (opcoes_.custoNaGrade) {
    t[10] = FormatoIVR("%8n", cus);
    t[11] = FormatoIVR("%9n", qua * cus);
  }
  if (!campo("codbar")->IsNull() || !campo("mer")->IsNull()) {
    t[13] = FormatoIVR("%6n", campo("pesliq")->AsCurrency());
    t[14] = FormatoIVR("%6n", campo("pesbru")->AsCurrency());
  }
  t[15] = campo("codtam")->AsString();
  t[16] = campo("codpad")->AsString();
  t[17] = campo("pad")->AsString();
  for (int c = 0; c < kColunasIVR; ++c) DefinirCelula(grade, linha, c, t[c]);
}

void ItensVendaRelatorio::ListarItems() {
  CodPedAtu = CodigoLinhaAtual();
  bool numero = false;
  const int codigo = CodPedAtu.toInt(&numero);
  if (!numero) return;
  sgIte->clear();
  sgIte->setColumnCount(kColunasIVR);
  sgIte->setRowCount(0);
  auto itens = std::unique_ptr<Consulta>(CriarConsultaRelatorio(nullptr, QStringLiteral("tItePed")));
  AbrirConsultaRelatorio(itens.get(), QString::fromLatin1(kSqlItensIVR), {{QStringLiteral("codped"), codigo}});
  // The whole unit values and costs by item: the grid shows them rounded.
  QHash<QString, std::pair<Decimal, Decimal>> inteiros;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    sgIte->setRowCount(sgIte->rowCount() + 1);
    InserirItemGrid(*itens, sgIte, sgIte->rowCount() - 1);
    inteiros.insert(Celula(sgIte, sgIte->rowCount() - 1, 0),
                    {itens->FieldByName(QStringLiteral("valven"))->AsCurrency(),
                     itens->FieldByName(QStringLiteral("valcus"))->AsCurrency()});
  }
  OrdenarGrade(sgIte, {3}, 0);
  // A line's totals multiply the whole values, as the sale charges.
  std::vector<Decimal> valores, custos;
  for (int l = 0; l < sgIte->rowCount(); ++l) {
    const auto& [valor, custo] = inteiros.value(Celula(sgIte, l, 0));
    valores.push_back(valor);
    if (opcoes_.custoNaGrade) custos.push_back(custo);
  }
  GerarGradeTamanhosValoresInteiros(sgIte, valores, custos, sgIteT, false, 3, 16, kTamanhosIVR, 15, 6, 7,
                                    opcoes_.custoNaChave ? 10 : -1, 8, opcoes_.custoNaChave ? 11 : -1);
}

QString ItensVendaRelatorio::TextoTamanhos(int linha) const {
  QString texto;
  for (int c = kTamanhosIVR; c < sgIteT->columnCount(); ++c)
    texto += (linha < 0 ? Titulo(sgIteT, c) : Celula(sgIteT, linha, c)).trimmed().rightJustified(5);
  return texto;
}

void ItensVendaRelatorio::ImprimeOrcSof(tRelSof1& r) {
  r.Proc = [this, &r] { ImprimeOrcSof(r); };
  const QString codigo = CodigoLinhaAtual();
  if (q_->Active()) q_->Locate(QStringLiteral("cod"), codigo.toInt());
  ListarItems();
  r.NadaAutomatico = true;
  r.ImprimeCabecalho(visualizar, {q_}, {QString()}, {QString()});
  r.ImpArray({}, {}, r.pIniRel);
  r.ImpArray({QStringLiteral("Tamanhos")}, {TextoTamanhos(-1)}, r.pCabPag);
  r.NadaAutomatico = false;
  static const QStringList nomes = {"codBar", "Mer",    "Des",    "Uni",    "QuaVen", "ValVen", "ValTot",  "PorCom",
                                    "ValCus", "ValTotCus", "PesLiq", "PesBru", "CodPad", "Pad", "tamanhos"};
  static const int colunas[] = {3, 4, -1, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17};
  for (int l = 0; l < sgIteT->rowCount(); ++l) {
    QStringList valores;
    for (int c : colunas) valores << (c < 0 ? QString() : Celula(sgIteT, l, c));
    valores << TextoTamanhos(l);
    r.ImpArray(nomes, valores, r.pNiv1);
  }
  r.ImpArray({}, {}, r.pNiv3);
  QStringList quem(31), valor(31);
  quem[0] = QStringLiteral("ValBru"), quem[1] = QStringLiteral("ValLiq");
  const bool naVenda = q_->Active() && !q_->Eof() && q_->FieldByName(QStringLiteral("cod"))->AsString() == codigo;
  if (naVenda) {
    valor[0] = FormatoIVR("%13n", q_->FieldByName(QStringLiteral("valbru"))->AsCurrency());
    valor[1] = FormatoIVR("%13n", q_->FieldByName(QStringLiteral("valliq"))->AsCurrency());
  }
  r.ImpArray(quem, valor, r.pFinRel);
  r.finalizar(true);
}

void ItensVendaRelatorio::Button3Click() {
  visualizar = true;
  auto motor = std::make_unique<tRelSof1>();
  relatorio_ = motor.get();
  motor->Arquivo = PastaSistema + QStringLiteral("\\ini\\EnvFab.ini");
  motor->Carregar();
  ImprimeOrcSof(*motor);
  motor->ShowModal();
  relatorio_ = nullptr;
}

bool ItensVendaRelatorio::Button2Click() {
  visualizar = true;
  const QString pasta = ResolverCaminho(PastaSistema + QStringLiteral("\\envio"));
  QDir().mkpath(pasta);
  QDir envio(pasta);
  for (const QString& arquivo : envio.entryList(QDir::Files)) envio.remove(arquivo);
  const int atual = sg_->currentRow();
  bool gravou = true;
  for (int l = 1; l < sg_->rowCount() && gravou; ++l) {
    if (Celula(sg_, l, 0) != QStringLiteral(">")) continue;
    sg_->setCurrentCell(l, 3);
    const QString codigo = CodigoLinhaAtual();
    auto motor = std::make_unique<tRelSof1>();
    motor->Arquivo = PastaSistema + QStringLiteral("\\ini\\EnvFab.ini");
    motor->Carregar();
    ImprimeOrcSof(*motor);
    const QString pagina = envio.filePath(QStringLiteral("pag001.bmp"));
    const QString destino = ResolverCaminho(PastaSistema + QStringLiteral("\\") + codigo + QStringLiteral(".bmp"));
    gravou = GravarImagemPagina(*motor, 1, pagina);
    motor.reset();
    if (gravou) {
      QFile::remove(destino);
      gravou = QFile::rename(pagina, destino);
    }
    if (!gravou)
      ExibirMensagem(QStringLiteral("Enviar Pedidos para Fábrica"),
                     QStringLiteral("Não foi possível gravar a imagem da venda ") + codigo + QStringLiteral("."), 1, 1);
  }
  sg_->setCurrentCell(atual, 3);
  return gravou;
}
