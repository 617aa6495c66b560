#include "sales/order/variante_pedsai.h"

#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"

bool OpcaoInstalacaoVenda(const char* chave) {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     QLatin1String(chave), QStringLiteral("0"))
             .trimmed() == QLatin1String("1");
}

FiltroListaVendas FiltroListaVendasPadrao(bool visTotPed, bool visVenOutVen, const QString& codVendedor,
                                          bool soEmpresa, int empresa) {
  FiltroListaVendas r;
  QStringList condicoes;
  if (!visTotPed) condicoes << QStringLiteral("(bai<>1 or bai is null)");
  if (!visVenOutVen) {
    bool numero = false;
    const int vendedor = codVendedor.trimmed().toInt(&numero);
    if (numero) {
      condicoes << QStringLiteral("CodVen=") + QString::number(vendedor);
    } else {
      r.cadastroIncompleto = true;
      condicoes << QStringLiteral("codven=9999");
    }
  }
  if (soEmpresa) condicoes << QStringLiteral("CodCat =") + QString::number(empresa);
  r.filtro = condicoes.join(QStringLiteral("  and "));
  return r;
}

namespace {
VariantePedSai MontarVarianteAntiga() {
  VariantePedSai v;
  v.Legenda = QStringLiteral("Vendas");
  v.Area = QStringLiteral("CadPedSai");
  v.ChaveAlterar = QStringLiteral("cadpedsai");
  v.ArquivoLarguras = QStringLiteral("\\ini\\CadPedSai.ini");
  v.Direitos = {
      {"VisDesAdi", {"pDes"}},
      {"VisImp", {"pImpVen"}},
      {"VisCgc", {"eCgc", "lCgc"}},
      {"VisFon", {"eFon", "lFon"}},
      {"VisEnd", {"eRua", "lRua"}},
      {"VisBai", {"eBair", "lBair"}},
      {"Rom", {"eRom", "lRom", "eOrdEnt", "lOrdEnt"}},
      {"VisVen", {"eCodVen", "lCodVen", "eVen"}},
      {"VisCat", {"eCodCat", "lCodCat", "eCat"}},
      {"VisDesAta", {"ePorDesAta", "lPorDesAta", "eValDesAta"}},
      {"VisPorDes", {"eDes", "lDes", "eValDesVis"}},
      {"VisValDes", {"eValDes", "lValDes"}},
      {"VisPorJur", {"ePorJurPra", "lPorJurPra", "eValJurPra"}},
      {"VisValJur", {"eValJur", "lValJur"}},
      {"VisObs", {"eObs", "lObs"}},
      {"VisCodCfo", {"eCodCfo", "lCodCfo"}},
      {"VisDatPreFat", {"eDatPreFat", "lDatPreFat"}},
      {"VisDatRec", {"eDatRec", "lDatRec"}},
      {"VisCodCon", {"eCodCon", "lCodCon", "eCon"}},
      {"VisCodForPag", {"eCodForPag", "lCodForPag", "eForPag"}},
      {"VisValDesTro", {"eValDesTro", "lValDesTro"}},
      {"VisGui", {"eCodGui", "lCodGui", "eGui", "eNumFicGui", "lNumFicGui"}},
      {"VisConPag", {"pInfPag"}},
      {"MudPorComIte", {"dbeCom", "lCom"}},
      {"MudPorCom", {"ePorCom", "lPorCom"}},
  };
  v.FiltroLista = FiltroListaVendasPadrao;
  v.TituloCadastroIncompleto = QStringLiteral("Cadastro Incompleto");
  v.TextoCadastroIncompleto = [](const QString& usuario, const QString& codUsuario) {
    return QStringLiteral("Entre em Cadastro > Funcionário/Vendedor,|procure o ") + usuario +
           QStringLiteral(",|preencha o campo Cód.Usuário com ") + codUsuario +
           QStringLiteral(",|feche o programa e abra novamente.");
  };
  v.OpcoesItens = [] {
    OpcoesItensVenda o;
    o.ExcluirItemConsignado = OpcaoInstalacaoVenda("AlterarItemConsignado");
    return o;
  };
  return v;
}
}  // namespace

const VariantePedSai& VariantePedSaiAntiga() {
  static const VariantePedSai v = MontarVarianteAntiga();
  return v;
}
