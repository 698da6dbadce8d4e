object Q12_02a: TQ12_02a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '16 - Income - Net Farm Management Deposits or Withdrawals'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 740
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object BodyLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<T1>You have not shown any Primary Production Income or Loss in the'
      'Income section. You are not able to complete this item.<.>'
      ''
      'Enter your primary production income or loss at item 12 or item 14 first. If'
      'your primary production business has ceased, enter a zero there.')
  end
end
