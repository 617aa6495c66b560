// The sales order form: the item data set `tItePed` (the items of the sale
// shown with their product's columns, parents before sub-items), its
// computed fields and, with the company's invoicing switch, four computed
// fields per tax shown in item grids ("ItemNomeImposto", "ItemAliImposto",
// "ItemVlrImposto", "ItemBaseCalculo" + the tax's name) from the item's tax
// rows.  The item grid is built from it.
#include "business/impostos_item.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/cadpedsai.h"

void tcadPedSai::CriarItensVenda() {
  tItePed = new Consulta(this);
  tItePed->setObjectName(QStringLiteral("tItePed"));
  tItePed->setTag(1);   // opened for the sale shown by the data change, never by the form set-up
  tItePed->SetConnection(Conexao);
  tItePed->SQL << QStringLiteral(
      "select i.cod, i.codped, i.codmer, m.codbar, m.mer, m.uni, i.quaven, i.valven, i.porcom, i.valcus, "
      "s.tip as tipsec, m.pesliq, m.pesbru, m.codtam, m.codpad, pm.padmer as pad, i.valdes, "
      "coalesce(i.coditepedsai, 0) as coditepedsai, d.des as desite, i.quaent, i.aliicm, i.numlot, i.oricon, "
      "i.coditeped, i.hor, i.valvenpro, m.codsecmer, m.pordesmax "
      "from itepedsa i left join mercador m on m.cod = i.codmer left join secmer s on s.cod = m.codsecmer "
      "left join padmer pm on pm.cod = m.codpad left join desips d on d.coditepedsai = i.cod "
      "where i.codped = :cod order by coalesce(i.coditepedsai, 0) > 0, i.cod");
  for (const char* nome : {"ValTot", "ValOri", "PorDes"})
    tItePed->AdicionarCampoCalculado(QLatin1String(nome), TFieldType::ftNumeric);
  colunasImpostoItens_ = RegCli.Cadastro[EmpresaAtual].NotaFiscal;
  if (colunasImpostoItens_) AdicionarColunasImpostoItem(*tItePed);
  tItePed->OnCalcFields = [this](TDataSet&) { tItePedCalcFields(); };
}

void tcadPedSai::AbrirItensVenda(int cod) {
  tItePed->Close();
  impostosItensVenda_.clear();
  if (cod == 0) return;
  if (colunasImpostoItens_) CarregarImpostosItensVenda(cod);
  tItePed->SetParam(QStringLiteral("cod"), cod);
  tItePed->Open();
}

// The tax rows shown in item grids of every item of the sale: one query.
void tcadPedSai::CarregarImpostosItensVenda(int cod) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.coditepedsai, trim(m.imp), p.ali, p.valimp, p.bascal from imppedsa p "
                     "join imposto m on m.cod = p.codimp join itepedsa i on i.cod = p.coditepedsai "
                     "where i.codped = $1 and m.exiped = 1 order by p.cod"),
      {cod});
  for (int l = 0; l < r.Linhas(); ++l)
    impostosItensVenda_[InteiroEm(r, l, 0)].push_back({TextoEm(r, l, 1), TextoEm(r, l, 2), TextoEm(r, l, 3),
                                                      TextoEm(r, l, 4)});
}

void tcadPedSai::tItePedCalcFields() {
  const Decimal valVen = tItePed->FieldByName(QStringLiteral("valven"))->AsCurrency();
  const Decimal valOri = valVen + tItePed->FieldByName(QStringLiteral("valdes"))->AsCurrency();
  tItePed->FieldByName(QStringLiteral("ValTot"))
      ->SetAsCurrency(tItePed->FieldByName(QStringLiteral("quaven"))->AsCurrency() * valVen);
  tItePed->FieldByName(QStringLiteral("ValOri"))->SetAsCurrency(valOri);
  tItePed->FieldByName(QStringLiteral("PorDes"))
      ->SetAsCurrency(valOri > Decimal() ? ((valOri - valVen) / valOri * Decimal(100)).Arredondar(2) : Decimal());
  const auto impostos = impostosItensVenda_.find(tItePed->FieldByName(QStringLiteral("cod"))->AsInteger());
  if (impostos == impostosItensVenda_.end()) return;
  static const char* const prefixos[] = {"ItemNomeImposto", "ItemAliImposto", "ItemVlrImposto", "ItemBaseCalculo"};
  for (const auto& imposto : impostos->second)
    for (int i = 0; i < 4; ++i)
      if (TField* f = tItePed->FindField(QLatin1String(prefixos[i]) + imposto[0]))
        f->SetAsString(i == 0 ? imposto[0] : imposto[i]);
}
