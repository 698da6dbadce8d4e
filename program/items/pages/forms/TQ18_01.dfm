object Q18_01: TQ18_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '21 - Income - Bonuses from Life Insurance Companies and Friendly Societies'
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
      '<S12;T1>Item 21 - Bonuses from life insurance companies and'
      'friendly societies<.>'
      ''
      'Did you receive a bonus from an eligible policy, other than an excluded'
      'bonus, because a life assurance policy matured or was surrendered,'
      'terminated or forfeited, or because you surrendered a friendly society'
      'bond?')
  end
end
