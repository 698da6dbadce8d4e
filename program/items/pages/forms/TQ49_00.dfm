object Q49_00: TQ49_00
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Other Items - Medicare Levy Related Items'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 842
  VertScrollBar.Margin = 0
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 160
    Text.Strings = (
      '<S12;T1>Medicare levy related items<.>'
      ''
      'You have now finished the Medicare levy section of your return.'
      ''
      'The Medicare levy, and any Medicare levy surcharge, will be worked'
      'out by the Corvath and will appear on your notice of assessment.'
      ''
      'Morvane will now move on to the family tax benefit section.')
  end
end
