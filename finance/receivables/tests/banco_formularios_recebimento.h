#pragma once
// The receipt forms' tests: the receivables fixture with a fine of 2 %,
// simple interest of 3 % a month without grace, the entry types, banks and
// accounts a receipt posts to, the receivables forms registered, and the
// way a user reaches the forms: ReceberParcelas opening the one AuxRecNov
// chooses, with the test's work on it while it is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>

#include "business/configuracao.h"
#include "business/juros.h"
#include "business/recebimento.h"
#include "finance/receivables/movrecpar.h"
#include "finance/receivables/movrecparbak.h"
#include "finance/receivables/registro.h"
#include "finance/receivables/tests/banco_receber.h"
#include "business/tests/taxas_cobranca_teste.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"

class BancoFormulariosRecebimento : public BancoReceber {
protected:
  void SetUp() override {
    BancoReceber::SetUp();
    if (HasFatalFailure()) return;
    DefinirTaxasCobrancaTeste();
    CorrecaoIniciada = false;
    ContaCaixaPadrao = 0;
    opcoes_ = OpcoesReceber;
    temporarios_ = PastaArquivosTemporarios;
    PastaArquivosTemporarios = pastaTemporaria_.path();   // the saved cheques file
    RegistrarFormulariosReceber();
    Preparar("insert into tipcc (cod, tipcc) values (3, 'Receber'), (7, 'Troco'), (9, 'Desc. Duplicata'), "
             "(10, 'Tributos Desc. Dupl.'), (12, 'Dep Bloq'), (14, 'Receb Dinheiro');"
             "insert into banco (cod, ban) values (341, 'Itaú'), (1, 'Banco do Brasil');"
             "insert into cc (cod, cc, codban, sal, salblo) values (5, '123-4', 341, 0, 0), (6, '999-0', 1, 0, 0);"
             "insert into cc (cod, cc, codban, sal, salblo, ativo) values (8, '888-8', 1, 0, 0, 0)");
  }
  void TearDown() override {
    LimparTaxasCobrancaTeste();
    CorrecaoIniciada = false;
    AuxRecNov = false;
    ContaCaixaPadrao = 0;
    OpcoesReceber = opcoes_;
    PastaArquivosTemporarios = temporarios_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    BancoReceber::TearDown();
  }

  // User 5 logged in with access control on: the receipt rights granted
  // but the given ones.
  void Direitos(const QStringList& negados) {
    const QStringList chaves = {"CadRec.Pag", "CadRec.ApeBai", "CadRec.AltDatRec", "CadRec.CaiCheRec",
                                "CadRec.BloSalRec", "CadCc.Mov-5", "CadCc.Mov-6", "CadCc.Mov-8"};
    for (const QString& c : chaves)
      conexao->ExecSQL("insert into cadastro (des, mod, cad, valdef) values ($1, 'CadRec', $1, $2)",
                       {c, negados.contains(c) ? 0 : 1});
    Pg.gCodUsuario = "5";
    ControlarAcesso = true;
    LiberarConsultasPermissao();
  }

  // ReceberParcelas with the wizard; acao works on it while it is open and
  // returns how it ends.
  bool PeloAssistente(const QString& contas, std::function<int(TmovRecPar&)> acao) {
    AuxRecNov = false;
    dialogos.EsperarModal("TmovRecPar", [acao](QWidget& w) {
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      return acao(dynamic_cast<TmovRecPar&>(w));
    });
    return ReceberParcelas(contas, false);
  }
  bool PelaTelaUnica(const QString& contas, std::function<int(TmovRecParBak&)> acao, bool automatico = false) {
    AuxRecNov = true;
    dialogos.EsperarModal("TmovRecParBak", [acao](QWidget& w) {
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      return acao(dynamic_cast<TmovRecParBak&>(w));
    });
    return ReceberParcelas(contas, automatico);
  }
  // Concluir pressed: the form's answer (0 while it stays open).
  static int Concluir(TmovRecParComum& f) {
    f.bConcluir->click();
    return f.isVisible() ? int(mrCancel) : f.ModalResult();
  }

  DialogosRoteiro dialogos;

private:
  tOpcoesReceber opcoes_;
  QString temporarios_;
  QTemporaryDir pastaTemporaria_;
};
