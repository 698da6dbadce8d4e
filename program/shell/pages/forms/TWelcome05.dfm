object Welcome05: TWelcome05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Getting around in Morvane''2001'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 156
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 341
    Text.Strings = (
      '<S12;T1>Getting around in Morvane''2001<.>'
      ''
      'The navigator on the left shows which part of the return you are in.'
      'Click a part to go there; click it with the right mouse button for a'
      'list of its items and go straight to the one you want.'
      ''
      'The buttons at the top switch between the interview and the form'
      'view, which shows your answers as they appear on the tax return'
      'form.')
  end
end
