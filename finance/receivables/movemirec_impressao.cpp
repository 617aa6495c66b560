// The receipt's print procedure: the values handed to the report engine,
// band by band, in the three shapes of a receipt (plain; contract; contract
// with one receipt per receipt group of its financial events).
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>

#include "finance/receivables/movemirec.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/extenso/extenso.h"
#include "foundation/relogio.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "reports/engine/rsof1.h"

namespace {
QString FormatoMoedaEmiRec(const QString& texto) {
  return FormatoN(static_cast<long double>(ConverterMoeda(texto).ParaDouble()));
}

QString HojeEmiRec() { return Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")); }

const QStringList kEnderecoCategoriaEmiRec = {QStringLiteral("FoneCat"), QStringLiteral("EnderecoCAt"),
                                              QStringLiteral("CidadeCat"), QStringLiteral("UfCat"),
                                              QStringLiteral("CepCat")};
}  // namespace

void tmovEmiRec::ImprimeRec() {
  tRelSof1& r = *RelSof1;
  qDadChe->Close();
  if (vPagar)
    qDadChe->SQL = {QStringLiteral(
        "select banco.ban, cc.age, chemi.codcc as numcon, chemi.ch, chemi.vlr, chemi.datpre, chxpag.codparpag "
        "from chxpag left join chemi on chxpag.ch = chemi.ch and chemi.codcc = chxpag.codcc "
        "left join cc on cc.cod = chemi.codcc left join banco on banco.cod = cc.codban "
        "where chxpag.codparpag = :parcela order by chemi.datpre")};
  else
    qDadChe->SQL = {QStringLiteral(
        "select banco.ban, chrec.numcon, chrec.age, chrec.ch, chrec.datpre, chrec.vlr from chxrec "
        "left join chrec on chxrec.codchrec = chrec.cod left join banco on banco.cod = chrec.codban "
        "where chxrec.codparrec = :parcela order by chrec.datpre")};
  qDadChe->SetParam(QStringLiteral("parcela"), vCodParRec);
  qDadChe->Open();
  qMesmoDia->Close();
  if (vReceber && !eDatPag->text().trimmed().isEmpty()) {
    const QDate pagamento = ConverterData(eDatPag->text().trimmed());   // an invalid date stops the run
    qMesmoDia->SQL = {QStringLiteral(
        "select parrec.* from parrec left join receber on receber.cod = parrec.codrec "
        "where receber.codcli = :cliente and parrec.datpag = :pagamento order by parrec.datven, parrec.cod")};
    qMesmoDia->SetParam(QStringLiteral("cliente"), vCodCli.trimmed().toInt());
    qMesmoDia->SetParam(QStringLiteral("pagamento"), pagamento);
    qMesmoDia->Open();
  }
  tcli->Close();
  tcli->SetParam(QStringLiteral("cod"), eCodDev->text().trimmed().toInt());
  tcli->Open();
  r.Proc = [this] { ImprimeRec(); };
  r.NadaAutomatico = true;
  r.ImprimeCabecalho(visualizar, {tcli, qMovEveFin, qDadCon}, {}, {});
  for (int copia = 1; copia <= ConverterInteiro(eCopRec->text()); ++copia) {
    if (!(vTemImo && vReceber))
      ReciboSimples();
    else if (!qMovEveFin->Active() || qMovEveFin->IsEmpty() || cbRecAVu->isChecked())
      ReciboContrato();
    else
      RecibosPorGrupo();
  }
  r.finalizar(true);
}

void tmovEmiRec::ImprimirCheques() {
  for (qDadChe->First(); !qDadChe->Eof(); qDadChe->Next()) {
    auto campo = [this](const char* nome) { return qDadChe->FieldByName(QLatin1String(nome))->AsString(); };
    RelSof1->ImpArray({QStringLiteral("Ban"), QStringLiteral("Age"), QStringLiteral("Cc"), QStringLiteral("Ch"),
                       QStringLiteral("Val"), QStringLiteral("DatPre")},
                      {campo("ban"), campo("age"), campo("numcon"), campo("ch"), campo("vlr"), campo("datpre")},
                      RelSof1->pNiv2);
  }
}

void tmovEmiRec::ReciboSimples() {
  tRelSof1& r = *RelSof1;
  r.ImpArray(QStringList{QStringLiteral("Numero"), QStringLiteral("ParFim"), QStringLiteral("Valor"), QStringLiteral("Juros"),
              QStringLiteral("CodDev"), QStringLiteral("Devedor"), QStringLiteral("CGCDevedor"),
              QStringLiteral("Extenso"), QStringLiteral("Referencia"), QStringLiteral("Periodo"),
              QStringLiteral("PeriodoTexto"), QStringLiteral("Cheque"), QStringLiteral("Dia"), QStringLiteral("Mes"),
              QStringLiteral("Ano"), QStringLiteral("Emitente"), QStringLiteral("GCGEmitente"),
              QStringLiteral("DataEmi")} + kEnderecoCategoriaEmiRec + QStringList{QStringLiteral("Categoria")},
             {eNumRec->text(), NumParFim, eValPag->text(), eValDif->text(), eCodDev->text(), eDev->text(),
              eCgcDev->text(), eExt->text(), eRef->text(), eRef2->text(), eRef2Tex->text(), eChe->text(),
              eDia->text(), eMes->text(), eAno->text(), eEmi->text(), eCgcEmi->text(), HojeEmiRec(),
              eFonCat->text(), eEndCat->text(), eCidCat->text(), eUfCat->text(), eCepCat->text(),
              DescricaoCategoria()},
             r.pIniRel);
  if (qMesmoDia->Active())
    for (qMesmoDia->First(); !qMesmoDia->Eof(); qMesmoDia->Next()) {
      auto campo = [this](const char* nome) { return qMesmoDia->FieldByName(QLatin1String(nome))->AsString(); };
      r.ImpArray({QStringLiteral("CodRec"), QStringLiteral("NumPar"), QStringLiteral("ValPag"),
                  QStringLiteral("ValDif")},
                 {campo("codrec"), campo("numpar"), campo("vlrpag"), campo("vlrdif")}, r.pNiv3);
    }
  ImprimirCheques();
  r.ImpArray({QStringLiteral("Valor"), QStringLiteral("Juros"), QStringLiteral("Referencia")},
             {eValPag->text(), eValDif->text(), eRef->text()}, r.pFinRel);
}

// The values of the contract receipt's header band, in the order of the
// names NomesContratoEmiRec gives: the receipt and instalment numbers, the
// amount and interest, debtor, supplier, the amount in words, reference,
// cheque, date, issuer, period, slip, due and payment dates, tenant and
// contract dates, then the category's phone and address and its
// description.  porGrupo: one receipt per group of events, with the
// group's total in figures and in words and without the category's
// address.
QStringList tmovEmiRec::ValoresContrato(bool porGrupo, const QString& total) const {
  QStringList v{eNumRec->text(), NumParFim, NumPar};
  if (porGrupo)
    v << FormatoMoedaEmiRec(total) << eValDif->text();
  else
    v << FormatoMoedaEmiRec(eValPag->text()) << FormatoMoedaEmiRec(eValDif->text());
  v << eCodDev->text() << eDev->text() << eCgcDev->text() << vRazFor << vCgcFor
    << (porGrupo ? ValorPorExtenso(ConverterMoeda(total)) + Replicar(QStringLiteral("* "), 300) : eExt->text())
    << eRef->text() << eChe->text() << eDia->text() << eMes->text() << eAno->text() << eEmi->text() << eRef2->text()
    << eRef2Tex->text() << eNumBol->text() << eDatVen->text() << eDatPag->text() << vCli << vCgcCli << DatProRea
    << DatFimCon << HojeEmiRec();
  if (!porGrupo) v << eFonCat->text() << eEndCat->text() << eCidCat->text() << eUfCat->text() << eCepCat->text();
  v << DescricaoCategoria();
  return v;
}

namespace {
QStringList NomesContratoEmiRec(bool porGrupo) {
  QStringList n{QStringLiteral("Numero"),     QStringLiteral("ParFim"),        QStringLiteral("NumPar"),
                QStringLiteral("Valor"),      QStringLiteral("Juros"),         QStringLiteral("CodDev"),
                QStringLiteral("Devedor"),    QStringLiteral("CGCDevedor"),    QStringLiteral("Fornecedor"),
                QStringLiteral("CgcFornecedor"), QStringLiteral("Extenso"),    QStringLiteral("Referencia"),
                QStringLiteral("Cheque"),     QStringLiteral("Dia"),           QStringLiteral("Mes"),
                QStringLiteral("Ano"),        QStringLiteral("Emitente"),      QStringLiteral("Periodo"),
                QStringLiteral("PeriodoTexto"), QStringLiteral("bloqueto"),    QStringLiteral("Vencimento"),
                QStringLiteral("Pagamento"),  QStringLiteral("Locatario"),     QStringLiteral("CgcLocatario"),
                QStringLiteral("Reajuste"),   QStringLiteral("VenContrato"),   QStringLiteral("DataEmiBol")};
  if (!porGrupo) n << kEnderecoCategoriaEmiRec;
  n << QStringLiteral("Categoria");
  return n;
}
}  // namespace

void tmovEmiRec::RodapeContrato() {
  RelSof1->ImpArray({QStringLiteral("BanFor"), QStringLiteral("AgeFor"), QStringLiteral("CcFor"),
                     QStringLiteral("Devedor"), QStringLiteral("CgcDevedor"), QStringLiteral("Emitente"),
                     QStringLiteral("CgcEmitente")},
                    {vBanFor, vAgeFor, vCcFor, eDev->text(), eCgcDev->text(), eEmi->text(), eCgcEmi->text()},
                    RelSof1->pFinRel);
}

void tmovEmiRec::ReciboContrato() {
  RelSof1->ImpArray(NomesContratoEmiRec(false), ValoresContrato(false, {}), RelSof1->pIniRel);
  ImprimirCheques();
  RodapeContrato();
}

void tmovEmiRec::RecibosPorGrupo() {
  tRelSof1& r = *RelSof1;
  if (qEveFin->IsEmpty()) {
    r.ImpArray({QStringLiteral("BanFor"), QStringLiteral("AgeFor"), QStringLiteral("CcFor"), QStringLiteral("Devedor")},
               {vBanFor, vAgeFor, vCcFor, eDev->text()}, r.pFinRel);
    return;
  }
  TField* agrupamento = qMovEveFin->FieldByName(QStringLiteral("agrrec"));
  TField* valor = qMovEveFin->FieldByName(QStringLiteral("valeve"));
  for (qEveFin->First(); !qEveFin->Eof(); qEveFin->Next()) {
    const QString grupo = qEveFin->FieldByName(QStringLiteral("agrrec"))->AsString();
    Decimal total;
    int eventos = 0;
    for (qMovEveFin->First(); !qMovEveFin->Eof(); qMovEveFin->Next())
      if (agrupamento->AsString() == grupo) {
        total = total + valor->AsCurrency();
        ++eventos;
      }
    if (eventos == 0) continue;
    r.ImpArray(NomesContratoEmiRec(true), ValoresContrato(true, FormatoN(static_cast<long double>(total.ParaDouble()))),
               r.pIniRel);
    for (qMovEveFin->First(); !qMovEveFin->Eof(); qMovEveFin->Next())
      if (agrupamento->AsString() == grupo) r.ImpArray({}, {}, r.pNiv1);
    ImprimirCheques();
    RodapeContrato();
  }
}
