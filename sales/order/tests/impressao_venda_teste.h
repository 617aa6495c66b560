#pragma once
// The ground of the sale printout tests: a text-mode layout whose labels
// print the named values ("band.name: value", one line each), the sale 10
// of customer 1 with a reference in two colours and sizes and a second
// product, and the print run from the form's "Venda" with its text kept.
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/tests/form_venda_teste.h"
#include "testsupport/layout_texto_teste.h"
#include "testsupport/saida_gravada.h"

inline const std::vector<BandaTeste> kBandasVendaTeste{
    {"pIniRel", {"Ven001", "ValPar001", "Ven002", "ValPar002", "DesConPag"}},
    {"pCabPag", {"Tamanhos"}},
    {"pCabNiv1", {"secmer", "des"}},
    {"pNiv1", {"codBar", "Mer", "CodPadMer", "QuaVen", "ValTot", "Tamanhos", "SecMer", "Mar", "LocDep"}},
    {"pNiv2", {"QuaVen", "Des"}},
    {"pRodNiv1", {"SomValSecMer"}},
    {"pFinRel", {"ValBru", "ValLiq", "ValMer", "TotQua", "TotIte", "VenCon"}},
};

class ImpressaoVendaForm : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Financeiro = true;
    UsaCreditoCliente = false;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 12, 13), QTime(9, 5)); });
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0)");
    Exec("insert into secmer (cod, secmer, tip) values (1, 'CAMISAS', 0), (2, 'BERMUDAS', 0)");
    Exec("insert into marca (cod, mar) values (1, 'Serra')");
    Exec("insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Verde')");
    Exec("insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3)");
    Exec("insert into mercador (cod, codbar, mer, uni, codtam, codpad, codsecmer, codmar, locdep) values "
         "(1, 'CAM1', 'Camisa', 'UN', 'P', '01', 1, 1, 'A1'), (2, 'CAM1', 'Camisa', 'UN', 'M', '01', 1, 1, 'A1'), "
         "(3, 'CAM1', 'Camisa', 'UN', 'P', '02', 1, 1, 'A1'), (4, 'BER9', 'Bermuda', 'UN', 'G', '01', 2, null, 'B2')");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 1, 50, 50), (3, 2, 50, 50), (3, 3, 50, 50), "
         "(3, 4, 50, 50)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, conrec, "
         "codtrodev, valdestro, notfisimp, codpedsairec) values (10, '2026-12-13', 1, 1, 1, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (40, 10, 1, 2, 10, 0), "
         "(41, 10, 2, 1, 10, 0), (42, 10, 3, 3, 10, 0), (43, 10, 4, 1, 40, 0)");
    for (const char* d : {"CadPedSai.VisTotPed", "CadPedSai.VisConPag", "CadPedSai.ImpSemConPag"}) MudarDireito(d, 1);
    for (const char* d : {"CadPedSai.BaiAoImp", "CadPedSai.ConImpAntImp", "CadPedSai.ImpDadPag"}) MudarDireito(d, 0);
    ControlarAcesso = true;
    Layout(kBandasVendaTeste);
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    FormVendaTeste::TearDown();
  }
  void Layout(const std::vector<BandaTeste>& bandas, const QString& extra = {}) {
    QFile f(pasta->Arquivo("ini/ImpPedSai.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(LayoutImpressaoTeste(bandas, extra));
  }
  void Opcao(const QString& chave, const QString& valor) { TIni("\\ini\\config.ini").WriteString("Geral", chave, valor); }
  // "Venda" printed; the text written.
  QByteArray Imprimir(tcadPedSai& f) {
    gravadas.Limpar();
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.Venda1->trigger();
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
    return {};
  }
  bool Impresso() const { return !gravadas.Trabalhos().empty(); }

  SaidasGravadas gravadas;
};
