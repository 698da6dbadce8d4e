object Q10_02: TQ10_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '12 - Income - Partnerships and Trusts'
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
    Height = 290
    Text.Strings = (
      '<S12;T1>Item 12 - Partnerships and trusts<.>'
      ''
      'Were you a partner in a partnership that derived income or made a loss'
      'in 2000-2001?')
  end
end
