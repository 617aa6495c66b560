// The cash flow's detailed print in real-estate installations: the same
// header, accounts and rows as the direct print, each piece under a field
// name so that the layout file can move, resize or hide it; no card note
// and no totals block.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "finance/treasury/fluxo/rflucai.h"
#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {

constexpr int kLarguraImobiliario = 135;
constexpr int kColunaValorImobiliario = 125;

// One named piece of text, as long as the text itself.
void CampoFluxoImobiliario(tRelSof1& r, int col, int linha, const QString& texto, const char* nome) {
  r.ImprimeTexto2(col, linha, texto, QString::fromLatin1(nome), TFieldType::ftString, static_cast<int>(texto.size()), true);
}
QString ValorFluxoImobiliario(const Decimal& v) { return v.Formatar(2, true).rightJustified(11); }
QString SimNaoImobiliario(const QCheckBox* oculta) { return oculta->isChecked() ? QStringLiteral("Não") : QStringLiteral("Sim"); }
void RegraFluxoImobiliario(tRelSof1& r, int linha, char16_t c) {
  CampoFluxoImobiliario(r, 1, linha, QString(kLarguraImobiliario, c), "repete---");
}

}  // namespace

void TRelFluCai::CabecalhoImobiliario(tRelSof1& r) {
  int l = r.texto.LinhaAtualTexto;
  const QDateTime agora = Relogio::Agora();
  CampoFluxoImobiliario(r, 1, l, QCoreApplication::applicationName(), "titulo");
  CampoFluxoImobiliario(r, 114, l, QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy HH:mm")), "data");
  CampoFluxoImobiliario(r, 1, ++l, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial, "razaoFilial");
  CampoFluxoImobiliario(r, 1, ++l, QStringLiteral("Relatório do Fluxo de Caixa"), "caption");
  CampoFluxoImobiliario(r, 127, l, QStringLiteral("Pág: ") + QString::number(r.texto.PaginaTexto).rightJustified(2, u'0'), "pag");
  RegraFluxoImobiliario(r, ++l, u'-');
  CampoFluxoImobiliario(r, 1, ++l, QStringLiteral("Visualizar Contas = ") + SimNaoImobiliario(cbNotVisCon), "viscon");
  CampoFluxoImobiliario(r, 1, ++l, QStringLiteral("Visualizar contas recebidas = ") + SimNaoImobiliario(cbNotVisRec), "visconrec");
  CampoFluxoImobiliario(r, 1, ++l, QStringLiteral("Visualizar contas pagas = ") + SimNaoImobiliario(cbNotVisPag), "visconpag");
  RegraFluxoImobiliario(r, ++l, u'-');
  if (!cbNotVisCon->isChecked()) CampoFluxoImobiliario(r, 1, ++l, QStringLiteral("Até dia: ") + eFimRec->text(), "AteDia");
  if (!eCodCat->text().trimmed().isEmpty())
    CampoFluxoImobiliario(r, 1, ++l, QStringLiteral("Categoria: ") + eCodCat->text().trimmed() + QStringLiteral(" - ") + eCat->text(),
                          "Categoria");
  RegraFluxoImobiliario(r, ++l, u'=');
  CampoFluxoImobiliario(r, 1, ++l, QStringLiteral("Tipo"), "TipCon");
  CampoFluxoImobiliario(r, 9, l, QStringLiteral("Refer"), "CodRec");
  CampoFluxoImobiliario(r, 23, l, QStringLiteral("Data"), "DatCon");
  CampoFluxoImobiliario(r, 34, l, QStringLiteral("Descrição"), "Pessoa");
  CampoFluxoImobiliario(r, 64, l, QStringLiteral("Imovel/Observação"), "imovel");
  CampoFluxoImobiliario(r, kColunaValorImobiliario, l, QStringLiteral("    Valor"), "ValCon");
  RegraFluxoImobiliario(r, ++l, u'=');
}

// The projected balance goes out as "CodCc", the current one as "ValCc".
void TRelFluCai::ContasImobiliario(tRelSof1& r) {
  if (cbNotVisCon->isChecked()) return;
  int l = r.texto.LinhaAtualTexto;
  const bool projetado = cbNaoLisPro->isChecked();
  Decimal total;
  for (const LinhaFluxo& linha : r_.linhas) {
    if (linha.tipo != QLatin1String("ConCc")) continue;
    const Decimal valor = projetado ? r_.SalCc[linha.conta] : linha.valor;
    CampoFluxoImobiliario(r, 1, ++l, linha.descricao, "Des");
    CampoFluxoImobiliario(r, kColunaValorImobiliario, l, ValorFluxoImobiliario(valor), projetado ? "CodCc" : "ValCc");
    total += valor;
  }
  RegraFluxoImobiliario(r, ++l, u'-');
  CampoFluxoImobiliario(r, 1, ++l, QStringLiteral("Total"), "TotalCc");
  CampoFluxoImobiliario(r, kColunaValorImobiliario, l, ValorFluxoImobiliario(total), "VlrTotCc");
  RegraFluxoImobiliario(r, ++l, u'-');
  r.ImprimeTexto(1, ++l, QString());
}

void TRelFluCai::ImprimeSofImobiliario() {
  tRelSof1& r = *RelSof1;
  IniciarRelatorioTexto(r, 8, kLarguraImobiliario, nullptr);
  CabecalhoImobiliario(r);
  ContasImobiliario(r);
  ImprimirLinhasFluxo(r, [this, &r] { CabecalhoImobiliario(r); },
                      [&r](int col, int l, const QString& texto, const char* campo) {
                        CampoFluxoImobiliario(r, col, l, texto, campo);
                      });
  RegraFluxoImobiliario(r, r.texto.LinhaAtualTexto + 1, u'=');
  r.finalizar(true);
}
