#include "foundation/geral/obrigatorios_modelo.h"

#include "foundation/db/dataset.h"

namespace {
struct Obrigatorios {
  const char* tabela;
  const char* campos;   // separated by ';'
};

// Table by table, the fields without which a row may not be stored.
constexpr Obrigatorios kObrigatorios[] = {
    {"cliente", "Raz"},
    {"forneced", "Raz"},
    {"vendedor", "ven"},
    {"Mercador", "codBar;Mer;CodSecMer"},
    {"SecMer", "SecMer;Tip"},
    {"TabPre", "TabPre"},
    {"usuario", "Usu;Log"},
    {"PlaCon", "CodSeq;PlaCon"},
    {"Banco", "cod"},
    {"TipCC", "TipCC"},
    {"CC", "CodBan;cc"},
    {"ChEmi", "CodCC;ch;Nom;Vlr;DatEmi;DatPre"},
    {"ChRec", "Vlr"},
    {"receber", "CodCli"},
    {"pagar", "CodFor"},
    {"Ped", "CodCli;CodVen"},
    {"TroDev", "CodCli;CodVen"},
    {"VenCon", "CodCli;CodVen"},
    {"DevCom", "CodFor"},
    {"venven", "CodVen"},
    {"Transfer", "CodPedPro;CodCelDes"},
    {"ManDocFis", "DatEmi;HorEmi;UniCar;CodUniFedDes"},
};
}  // namespace

QStringList ObrigatoriosDoModelo(const QString& tabela) {
  for (const Obrigatorios& o : kObrigatorios)
    if (tabela.compare(QLatin1String(o.tabela), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(o.campos).split(u';');
  return {};
}

QStringList TabelasComObrigatoriosDoModelo() {
  QStringList r;
  for (const Obrigatorios& o : kObrigatorios) r << QString::fromLatin1(o.tabela);
  return r;
}

void AplicarObrigatoriosDoModelo(TDataSet& ds, const QString& tabela) {
  for (const QString& campo : ObrigatoriosDoModelo(tabela))
    if (TField* f = ds.FindField(campo)) f->Required = true;
}
