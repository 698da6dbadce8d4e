object Welcome04: TWelcome04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'How to use Morvane''2001'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 97
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 341
    Text.Strings = (
      '<S12;T1>How to use Morvane''2001<.>'
      ''
      'Morvane''2001 interviews you, one screen at a time. There are three'
      'kinds of screens, each shown by its own small picture beside the top'
      'of the navigator:'
      '<X16>- information screens, which tell you something;'
      '<X16>- question screens, which you answer with <T1>Yes<.> or <T1>No<.>;'
      '<X16>- data entry screens, in which you type your details and'
      '<X24>amounts.'
      ''
      '<X0>The entry box you are typing in turns red. A note in a yellow box'
      'tells you more about a question or what to enter. Words in <C12>blue text<.>'
      'lead to help on the subject: click them. A STOP sign means there is'
      'something you must read before going on, and the <T1>More<.> button'
      'gives more help on the screen.')
  end
end
