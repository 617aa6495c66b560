// "&Confirmar" of the sale contract form: the checks, the question, and
// the contract written from what the form holds.  A typed value is taken
// as its table field would take it; one it cannot take, like any database
// error, ends the writing with nothing kept and the form left open.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "foundation/erros.h"
#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "realestate/contracts/geracao_contrato_venda.h"
#include "realestate/contracts/movnovcon.h"
#include "realestate/common/linhas_painel.h"
#include "realestate/contracts/movnovcon_valores.h"
#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"

void tMovNovCon::ConfirmarClick() {
  if (!Verificar()) return;
  try {
    eCodCat->IsValid();
    eCodCenCus->IsValid();
  } catch (const tMeuErro&) {
    return;   // the search field told why
  }
  if (ExibirMensagem(QStringLiteral("Confirmando Contrato"), QStringLiteral("Continuar"), 2, 2) != 1) return;
  Gravar();
}

void tMovNovCon::Gravar() {
  ContratoVendaGerado gerado;
  try {
    gerado = GerarContratoVenda(DadosDigitados());
  } catch (const EImovelIndisponivelContrato& e) {
    // Another workstation took the property since it was offered here.
    lSit->setText(e.Situacao());
    ExibirMensagem(QStringLiteral("Não foi possível Salvar o Contrato"), e.Situacao(), 1, 1);
    return;
  } catch (const ESemProprietarioContrato& e) {
    ExibirMensagem(QStringLiteral("Não pode salvar"), TextoDaFalha(e), 1, 1);
    return;
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Não foi possível Salvar o Contrato"),
                   QStringLiteral("|Mensagem:|") + TextoDaFalha(e), 1, 1);
    return;
  }
  vGerCon = true;
  CodCliProprietario = gerado.codCliProprietario;
  ExibirMensagem(QStringLiteral("Contrato Salvo com Sucesso"), QStringLiteral("Confira as informações na tela do Cliente"),
                 4, 1);
  SetModalResult(mrOk);
}

DadosContratoVenda tMovNovCon::DadosDigitados() const {
  DadosContratoVenda d;
  d.codImo = InteiroDigitado(eCodDesImo->text());
  if (!pCon->isHidden() && !eCodCon->text().trimmed().isEmpty()) d.numero = ConverterInteiro(eCodCon->text());
  d.datInc = DataDigitada(eDatInc->text());
  d.temValVis = !eValTotVis->text().trimmed().isEmpty();
  d.valVis = ConverterMoeda(eValTotVis->text());
  d.valImo = ConverterMoeda(eVlrTotImo->text());
  d.porImo = ConverterMoeda(ePorImo->text());
  d.valPorImo = vValPorImo;
  d.totFinanciando = ConverterMoeda(eVlrTotFin->text());
  d.taxJur = ConverterMoeda(eJurCon->text());
  d.valCau = ConverterMoeda(eValCau->text());
  d.mesBas = InteiroDigitado(eMesBas->text());
  d.reaMen = !cbReaMen->isHidden() && cbReaMen->isChecked();
  d.codCat = eCodCat->Valori();
  d.codCenCus = eCodCenCus->Valori();
  d.chavePlaCon = eCodPlaCon->text().trimmed().isEmpty() ? 0 : ConverterInteiro(ePlaConCod->text());
  for (QWidget* l : Clientes->Linhas())
    d.compradores.push_back({InteiroDigitado(Clientes->Campo(l, QStringLiteral("eCodCli"))->text()),
                             ValorDigitado(Clientes->Campo(l, QStringLiteral("ePorCli"))->text())});
  for (QWidget* l : Entradas->Linhas())
    d.entradas.push_back({InteiroDigitado(Entradas->Campo(l, QStringLiteral("eQuaPreEnt"))->text()),
                          ValorDigitado(Entradas->Campo(l, QStringLiteral("eValPreEnt"))->text()),
                          DataDigitada(Entradas->Campo(l, QStringLiteral("eDatParEnt"))->text()),
                          Entradas->Campo(l, QStringLiteral("bObs"))->text().trimmed()});
  for (QWidget* l : Parcelas->Linhas())
    d.grupos.push_back({InteiroDigitado(Parcelas->Campo(l, QStringLiteral("eQuaPre"))->text()),
                        ValorDigitado(Parcelas->Campo(l, QStringLiteral("eValPre"))->text()),
                        DataDigitada(Parcelas->Campo(l, QStringLiteral("eDatVen"))->text()),
                        InteiroDigitado(Parcelas->Campo(l, QStringLiteral("eFrePre"))->text())});
  for (QWidget* l : Baloes->Linhas())
    d.baloes.push_back({ValorDigitado(Baloes->Campo(l, QStringLiteral("eValPreBal"))->text()),
                        DataDigitada(Baloes->Campo(l, QStringLiteral("eDatBal"))->text()),
                        Baloes->Campo(l, QStringLiteral("bObsBal"))->text().trimmed()});
  for (QWidget* l : Corretores->Linhas())
    d.corretores.push_back({InteiroDigitado(Corretores->Campo(l, QStringLiteral("eCodFor"))->text()),
                            ConverterMoeda(Corretores->Campo(l, QStringLiteral("ePor"))->text())});
  return d;
}
