// The confirmation checks and the grouping of sales of the
// payment-conditions dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "business/limites.h"
#include "business/sql_meu.h"
#include "finance/receivables/movconpag.h"
#include "finance/receivables/recebimento_direto.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {

ChequeObrigatorio ChequeObrigatorioConPag() {
  const auto marcado = [](const char* campo) {
    return LerValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("chRec.Obrigatorio"), QLatin1String(campo)) ==
           QLatin1String("1");
  };
  return {marcado("Age"), marcado("Con"), marcado("Ch")};
}

void MostrarRecusaConPag(const RecusaPlano& r) { ExibirMensagem(r.titulo, r.texto, 4, 1); }

}  // namespace

bool TmovConPag::Confirmar() {
  const bool venda = TipMov == u'V';
  if (venda) {
    if (const auto r = ConferirLinhasVenda(plano_, ChequeObrigatorioConPag())) {
      MostrarRecusaConPag(*r);
      MostrarPlano();
      return false;
    }
    if (!VerificarPermissao(QStringLiteral("DesForFai"), QStringLiteral("CadPedSai")) && atual_ >= 0) {
      QList<int> codigos;
      for (const VendaAgrupada& v : vendas_)
        if (v.Sel) codigos << v.CodPed;
      Consulta vendas, itens;
      vendas.SetConnection(Conexao);
      itens.SetConnection(Conexao);
      vendas.SQL << QStringLiteral("select * from pedsai where cod = any(string_to_array(:cods, ',')::int[])");
      vendas.SetParam(QStringLiteral("cods"), JuntarCodigosDocumentos(codigos));
      vendas.Open();
      itens.SQL << QStringLiteral(
          "select i.*, case when coalesce(i.valven, 0) + coalesce(i.valdes, 0) > 0 then round(coalesce(i.valdes, 0) * "
          "100 / (coalesce(i.valven, 0) + coalesce(i.valdes, 0)), 2) else 0 end as pordes, m.pordesmax, m.codbar "
          "from itepedsa i left join mercador m on m.cod = i.codmer where i.codped = :cod");
      itens.SetParam(QStringLiteral("cod"), codigos.value(0));
      const Decimal desconto = condicoes_[atual_].ValDes + condicoes_[atual_].valores.ValPorDes;
      if (VerificarLimiteDesconto(QStringLiteral("CadPedSai"), &vendas, &itens, desconto)) return false;
    }
  }
  bool aceito = true;
  if (const auto r = ConferirLimiteDias(plano_, ConPagLimDia)) {
    MostrarRecusaConPag(*r);
    aceito = false;
  } else if (ValBru > Decimal() && RegCli.Cadastro[EmpresaAtual].Vendas &&
             !VerificarPermissao(QStringLiteral("PraForFai"), QStringLiteral("CadPedSai"))) {
    const Decimal total = atual_ >= 0 ? condicoes_[atual_].valores.ValTot : ValBru;
    if (const auto r = ConferirPrazoMedio(plano_, ValBru, total, LerFaixasPrazoMedio(ConPagLimMed))) {
      MostrarRecusaConPag(*r);
      aceito = false;
    }
  }
  if (aceito && venda && vCodCli == vCodCliDiv) {
    bool crediario = false;
    for (const LinhaPlano& l : plano_) crediario = crediario || l.CodBan == 0;
    if (crediario && !VerificarPermissao(QStringLiteral("VenCreCliDiv"), QStringLiteral("CadPedSai"),
                                         QStringLiteral("Vender no Crediário para Clientes Diversos")))
      aceito = false;
  }
  if (venda) {
    JuntarLinhasDinheiro(plano_);
    MostrarPlano();
  }
  return aceito;
}

void TmovConPag::AgruparVenda() {
  pAgr->show();
  bAgrVen->hide();
  vendas_.clear();
  MostrarVendas();
  InserirVendas(codPed_);
}

void TmovConPag::InserirVendas(const QString& codigos) {
  const QList<int> lista = LerCodigosDocumentos(codigos);
  if (lista.isEmpty()) return;
  const QString tabela = TabelaDocumentos();
  const QString sql = QStringLiteral("select %1.cod, coalesce(%1.conrec, 0), coalesce(cliente.fan, ''), %1.codcli, %2 "
                                     "from %1 left join cliente on cliente.cod = %1.codcli "
                                     "where %1.cod = any(string_to_array($1, ',')::int[]) order by %1.cod")
                          .arg(tabela, tabela == QLatin1String("ped")
                                           ? QStringLiteral("coalesce(ped.valbru, 0) * (1 - coalesce(ped.pordes, 0) / 100)")
                                       : pDesVisivel()
                                           ? QStringLiteral("coalesce(pedsai.valbru, 0) - coalesce(pedsai.valdestro, 0) + "
                                                            "coalesce(pedsai.valdesadi, 0) + coalesce(pedsai.valjur, 0)")
                                           : QStringLiteral("coalesce(pedsai.valliq, 0)"));
  const ResultadoPg r = ExecutarMeu(sql, {JuntarCodigosDocumentos(lista)});
  for (int i = 0; i < r.Linhas(); ++i) {
    const int cod = InteiroEm(r, i, 0);
    bool listada = false;
    for (const VendaAgrupada& v : vendas_) listada = listada || v.CodPed == cod;
    if (listada) {
      ExibirMensagem(QStringLiteral("Venda já inclusa"), QStringLiteral("A venda escolhida já está nesse agrupamento."), 1, 1);
      continue;
    }
    if (InteiroEm(r, i, 1) != 0) {
      ExibirMensagem(QStringLiteral("Venda já tem financeiro"),
                     QStringLiteral("A venda escolhida já tem financeiro, favor abrir essa venda e clicar em estornar"), 1, 1);
      continue;
    }
    VendaAgrupada v;
    v.CodPed = cod;
    v.Fan = TextoEm(r, i, 2);
    v.CodCli = InteiroEm(r, i, 3);
    v.ValLiq = DecimalEm(r, i, 4);
    vendas_.push_back(v);
  }
  MostrarVendas();
  AtualizarSomaVendas();
}

void TmovConPag::MostrarVendas() {
  gPedSai->setRowCount(static_cast<int>(vendas_.size()));
  for (int i = 0; i < static_cast<int>(vendas_.size()); ++i) {
    const VendaAgrupada& v = vendas_[i];
    DefinirCelula(gPedSai, i, 0, v.Sel ? QStringLiteral("X") : QString());
    DefinirCelula(gPedSai, i, 1, QString::number(v.CodPed));
    DefinirCelula(gPedSai, i, 2, v.Fan);
    DefinirCelula(gPedSai, i, 3, v.ValLiq.Formatar(2));
    DefinirCelula(gPedSai, i, 4, v.ValCreCli.Formatar(2));
  }
}

// The selected sales make the value of the plan.
void TmovConPag::AtualizarSomaVendas() {
  int quantos = 0;
  for (const VendaAgrupada& v : vendas_) quantos += v.Sel ? 1 : 0;
  const Decimal soma = eValTotVenSel();
  lQuaSel->setText(QStringLiteral("%1 selecionada(s): %2").arg(quantos).arg(soma.Formatar(2)));
  if (quantos == 0 || soma == ValBru) return;
  ValBru = soma;
  if (listaPronta_) PreencherCondicoes();
}
