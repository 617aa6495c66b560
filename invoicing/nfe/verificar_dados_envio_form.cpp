// The invoice form's side of the checks before a send: its current note,
// the city table, the items with their tax rows, and the question that can
// delete a note whose items lack fiscal data.
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/verificar_dados_envio.h"

namespace {

QString CampoEnvio(TDataSet* d, const char* campo) { return d->FieldByName(QLatin1String(campo))->AsString(); }

DadosEnvioNota LerDadosEnvio(TDataSet* p) {
  return {CampoEnvio(p, "InsEst"), CampoEnvio(p, "Cgc"), CampoEnvio(p, "Cfop"), CampoEnvio(p, "Bai"),
          CampoEnvio(p, "Rua"),    CampoEnvio(p, "CEP"), CampoEnvio(p, "Fon"),  CampoEnvio(p, "RazSoc"),
          CampoEnvio(p, "DatEmi"), CampoEnvio(p, "Cid")};
}

CidadeEnvio LerCidadeEnvio(const QString& cid) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(codibg::text, ''), coalesce(codpai::text, ''), coalesce(uf, '') from cidade "
                     "where cid = $1 limit 1"),
      {cid});
  if (r.Linhas() == 0) return {};
  return {true, TextoEm(r, 0, 0), TextoEm(r, 0, 1), TextoEm(r, 0, 2)};
}

std::vector<ItemEnvio> LerItensEnvio(TDataSet* qIte) {
  std::vector<ItemEnvio> itens;
  qIte->First();
  while (!qIte->Eof()) {
    ItemEnvio i{CampoEnvio(qIte, "CodBar"), CampoEnvio(qIte, "Mer"), CampoEnvio(qIte, "CodOriMer"),
                CampoEnvio(qIte, "Ncm"), CampoEnvio(qIte, "CodTriIcm"), {}};
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(codsittri::text, '') from impnf where coditenotfis = $1 order by cod"),
        {qIte->FieldByName(QStringLiteral("Cod"))->AsInteger()});
    for (int l = 0; l < r.Linhas(); ++l) i.sitTri.push_back(TextoEm(r, l, 0));
    itens.push_back(std::move(i));
    qIte->Next();
  }
  return itens;
}

void GravarInscricaoEnvio(TDataSet* p, const QString& valor) {
  p->Edit();
  p->FieldByName(QStringLiteral("InsEst"))->SetAsString(valor);
  p->Post();
}

// The three-way question over the item report; false whatever the answer.
bool PerguntarItensEnvio(FormNotaFiscal& f, const QString& relatorio) {
  const bool refazer = FormNotaFiscal::AcaoNotaInstalada(FormNotaFiscal::AcaoNota::ImportarVendaTs);
  QList<int> resultados{2, 3};
  QStringList legendas{QStringLiteral("Apenas Excluir"), QStringLiteral("Não Fazer Nada")};
  if (refazer) {
    resultados.prepend(1);
    legendas.prepend(QStringLiteral("Excluir e Fazer Outra"));
  }
  const int r = ExibirMensagemBotoes(
      QStringLiteral("Erro ao emitir NFe"),
      relatorio + QStringLiteral("|Favor avisar ao responsável pelo cadastro dos produtos para corrigir essa "
                                 "informação. O que deseja fazer agora com esta Nota Fiscal?|"),
      2, resultados, legendas);
  if (r == 1 || r == 2) f.p->Delete();
  if (r == 1) f.ExecutarAcaoNota(FormNotaFiscal::AcaoNota::ImportarVendaTs);
  return false;
}

}  // namespace

bool VerificarDadosEnvio(FormNotaFiscal& f) {
  TDataSet* p = f.p;
  if (p->FieldByName(QStringLiteral("SitNfe"))->AsInteger() == 1) return true;
  const bool nova = f.Variante().ConfereCgcEnvio;
  DadosEnvioNota n = LerDadosEnvio(p);
  // The older form also takes a CPF as exempt, right after the CPF/CNPJ
  // check, so the registration checked after it is already "ISENTO".
  const QString inscricao = InscricaoEnvio(n.insEst, n.cgc, !nova);
  if (inscricao != n.insEst) GravarInscricaoEnvio(p, inscricao);
  n.insEst = inscricao;
  const QString modelo = gModNotFis;
  const QString msg = MensagemCabecalhoEnvio(n, LerCidadeEnvio(n.cid), modelo, nova);
  if (!msg.isEmpty()) {
    ExibirMensagem(QStringLiteral("Não é possível enviar a Nota Fiscal!"), msg, 1, 1);
    return false;
  }
  if (modelo != QLatin1String("55")) return true;
  const QString crt = LerValorIni(ResolverCaminho(Pg.ArqNFe), QStringLiteral("Emitente"), QStringLiteral("CRT"),
                                  QStringLiteral("0"));
  const QString rotulo = crt == QLatin1String("1") ? QStringLiteral("CSOSN.") : QStringLiteral("CST");
  const QString relatorio = RelatorioItensEnvio(LerItensEnvio(f.qIte), rotulo);
  return relatorio.isEmpty() || PerguntarItensEnvio(f, relatorio);
}
