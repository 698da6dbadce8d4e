object Welcome07: TWelcome07
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Consent to pay FTB debt?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 999
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = ConsentYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 270
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      '<T1>Do you consent to use part or all of your 2001 tax refund to repay '
      'your spouse'#146's family tax benefit (FTB) overpayment if applicable?<.>'
      ''
      '<X0><T1>Only answer <T1>Yes<.;T1> and complete the details on the next screen if:<.>'
      '<X0>'#149'<X10>you were the spouse of an FTB claimant on 30 June 2001 and your '
      'income was taken into account in their claim <T1>AND<.>'
      '<X0>'#149'<X10>your spouse has given you authority to quote on your tax return their '
      'customer reference number (CRN). If your spouse does not know their '
      'CRN, they can get it from the Commonwealth family payments office <T1>AND<.>'
      '<X0>'#149'<X10>your spouse expects to have an FTB overpayment for 2001 <T1>AND<.>'
      '<X0>'#149'<X10>you expect to receive a tax refund for 2001 <T1>AND<.>'
      '<X0>'#149'<X10>you consent to use part or all of your tax refund to repay your spouse'#146's '
      'FTB overpayment.')
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 286
    Width = 450
    Height = 63
    Font.Name = 'Arial'
    Font.Height = -12
    Color = 9502719
    CalculateHeight = True
    ParentBottomMargin = 8
    Text.Strings = (
      '<X10>An FTB overpayment can only be raised after reconciliation has been '
      'completed. If an FTB overpayment is raised after your refund has been '
      'sent to you the Corvath will not be able to use your refund to repay the '
      'FTB overpayment.')
  end
end
