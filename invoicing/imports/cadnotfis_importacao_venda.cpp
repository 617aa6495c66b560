// The nota fiscal form as the sales forms drive it (NotaFiscalVenda): the
// hand-off state, the sale import onto the form, and the note it made
// shown, completed, sent or deleted.
#include <QAction>
#include <utility>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/faturamento.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/imports/importar_venda.h"
#include "invoicing/nfe/enviar_nota.h"

void FormNotaFiscal::LigarImportacaoVenda() {
  connect(BuscarPedido1, &QAction::triggered, this, [this] { BuscarPedido1Click(); });
}

void FormNotaFiscal::BuscarPedido1Click() {
  ExibirMensagem(QStringLiteral("Rotina desabilitada"),
                 QStringLiteral("Essa rotina foi desabilitada por questoes de compatibilidade"), 4, 1);
}

void FormNotaFiscal::FaturarVendasNaImportacao(bool primeiraPassagem) {
  vendasFaturadas_ = primeiraPassagem ? FormularioImportacaoVenda::VendasFaturadas::Primeira
                                      : FormularioImportacaoVenda::VendasFaturadas::Seguinte;
}

int FormNotaFiscal::ImportarVendaTxt(const QString& gDirTabImp, const QString& CodPed, const QString& CodCFO,
                                     const QString& NatOpe, const QString& DatSai, const QString& HorSai) {
  ValTotImpNot = 0;
  if (FaturouVenda) ImpSai = true;
  FormularioImportacaoVenda f;
  f.antiga = Variante().ImportacaoAntiga;
  f.ProTer = ProTer;
  f.ImpSai = ImpSai;
  f.ImpNotEnt = ImpNotEnt;
  if (!vDesMer.trimmed().isEmpty()) f.vDesMer = vDesMer.trimmed();
  f.vModNotFis = gModNotFis;
  f.vSerNotFis = gSerNotFis;
  f.excluirUltimaNaoImpressa = [this](int numero) { return ExcluirNotaNaoImpressa(numero); };
  f.vendasFaturadas = std::exchange(vendasFaturadas_, FormularioImportacaoVenda::VendasFaturadas::Nao);
  const int c = ::ImportarVendaTxt(f, gDirTabImp, CodPed, CodCFO, NatOpe, DatSai, HorSai);
  if (c < 1) return c;
  cImportada_ = vcNotFis = c;
  LocalizarNotaImportada();
  return c;
}

// The older form deletes the unprinted last note through its own rules,
// only when it stands on it.
bool FormNotaFiscal::ExcluirNotaNaoImpressa(int numero) {
  if (!p->Active() || p->IsEmpty() || p->FieldByName(QStringLiteral("Cod"))->AsInteger() != numero) return false;
  try {
    p->Delete();
  } catch (const std::exception&) {
    return false;
  }
  ReabrirNotas();
  return true;
}

bool FormNotaFiscal::LocalizarNotaImportada() {
  if (!p->Active()) ReabrirNotas();
  else p->Refresh();
  if (cImportada_ > 0 && p->Locate(QStringLiteral("c"), cImportada_)) return true;
  ReabrirNotas();
  return cImportada_ > 0 && p->Locate(QStringLiteral("c"), cImportada_);
}

void FormNotaFiscal::DefinirFaturamento(bool fatVen, const QString& modNotFat, const QString& serNotFat) {
  if (fatVen) FaturouVenda = true;
  gModNotFis = modNotFat;
  gSerNotFis = serNotFat;
}

QString FormNotaFiscal::CidUltimaNota() const {
  if (!p->Active() || p->IsEmpty()) return {};
  return p->FieldByName(QStringLiteral("Cid"))->AsString();
}

void FormNotaFiscal::AlterarUltimaNota(const QString& cgc, const QString& uf, const QString& cid) {
  if (!LocalizarNotaImportada()) return;
  GravarNotaSemGuarda([&] {
    p->FieldByName(QStringLiteral("Cgc"))->SetAsString(cgc);
    if (!uf.isEmpty()) p->FieldByName(QStringLiteral("UF"))->SetAsString(uf);
    if (!cid.isEmpty()) p->FieldByName(QStringLiteral("Cid"))->SetAsString(cid);
  });
}

void FormNotaFiscal::DefinirPerguntarImpressao(bool perguntar) { vPerImpNot = perguntar; }

bool FormNotaFiscal::EnviarNota(bool pTod) {
  LocalizarNotaImportada();
  return ::EnviarNota(*this, pTod) == ResultadoEnvio::Enviada;
}

void FormNotaFiscal::ExcluirUltimaNota() {
  if (!LocalizarNotaImportada()) return;
  try {
    p->Delete();
  } catch (const tMeuErro&) {
  }
}

void FormNotaFiscal::MostrarUltimaNota() {
  if (cImportada_ > 0) vcNotFis = cImportada_;
  ShowModal();
}
