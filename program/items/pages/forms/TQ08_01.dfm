object Q08_01: TQ08_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Total Reportable Fringe Benefits Amounts'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<S12;T1>Item 9 - Total reportable fringe benefits amounts<.>'
      ''
      'Is a reportable fringe benefits amount shown on any of your payment'
      'summaries?')
  end
end
