object Q17_01: TQ17_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Dividends'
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
      '<S12;T1>Item 11 - Dividends<.>'
      ''
      'Did an Australian company, corporate unit trust, public trading trust or'
      'corporate limited partnership pay you or credit you with any dividends or'
      'distributions?')
  end
end
